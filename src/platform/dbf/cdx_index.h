// The compound index (CDX) of a table: the tag directory, building tags by sorting, and keeping
// every tag up to date when records are appended, changed or the table is rewritten.
//
// A CDX found damaged (Corruption) stays damaged for this object: every later call returns the
// first error, nothing is written to the file, and the table goes on in record order until a
// re-index builds the file anew.
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_order.h"
#include "platform/dbf/cdx_records.h"
#include "platform/dbf/cdx_tag.h"
#include "platform/dbf/key_compiler.h"
#include "platform/dbf/table_index.h"
#include "platform/runtime/result.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::dbf {

class CdxIndex : public TableIndex {
public:
    // Opens the file and compiles every tag's expressions. Unsupported for tags with a collation
    // other than machine order or key forms we do not write.
    static Result<std::unique_ptr<CdxIndex>> open(const std::string& path, const DbfHeader& layout,
                                                  KeyCompiler& compiler, bool readOnly, bool shared);
    // Creates a file without tags (an existing one is replaced).
    static Result<std::unique_ptr<CdxIndex>> create(const std::string& path, const DbfHeader& layout,
                                                    KeyCompiler& compiler, bool shared);
    // Opens the table's structural CDX (when it has one) with the expression language and
    // attaches it to the table. On failure the table stays as it was, in record order.
    static Status attachStructural(Table& table);
    // The structural index file name for a table file: its base name with ".cdx" (".CDX" when
    // the table's extension is upper case).
    static std::string structuralPathFor(const std::string& tablePath);
    ~CdxIndex() override;

    const std::string& path() const { return m_file->path(); }
    CdxFile& file() { return *m_file; }
    // Tags in creation order.
    const std::vector<std::unique_ptr<CdxTag>>& tagList() const { return m_tags; }
    CdxTag* findTag(std::string_view name) const;  // ignoring case; nullptr when absent
    CdxTag* tagAt(std::size_t number) const;       // 1-based; nullptr when out of range
    CdxOrder* orderOf(CdxTag& tag);

    // Builds a tag by reading every record and sorting the keys. Requires: no other program
    // writes the table meanwhile (exclusive open, or the table check's single user).
    Status createTag(const CdxTagDefinition& definition, CdxRecords& records);
    // Replaces the file by an empty one and builds every tag anew from the records (re-index).
    // Orders handed out before go on over the rebuilt tags of their names.
    Status reindex(CdxRecords& records);
    // Removes every tag (an empty file remains); orders handed out before refuse to work.
    Status deleteAllTags();
    // The first damage found, if any.
    const std::optional<Error>& damage() const { return m_damage; }
    // Passes a status through; a Corruption error becomes the index's damage.
    Status noteDamage(Status status);

    // TableIndex
    Status recordAppended(std::uint32_t recno, const RecordBuffer& record) override;
    Status recordChanged(std::uint32_t recno, const RecordBuffer& before, const RecordBuffer& after) override;
    Status tableRewritten(Table& table) override;
    Result<std::vector<TagInfo>> tags() override;
    Result<TableOrder*> order(std::string_view tagName) override;

private:
    CdxIndex(std::unique_ptr<CdxFile> file, const DbfHeader& layout, KeyCompiler& compiler, bool shared);
    Status loadDirectory();
    Result<std::unique_ptr<CdxTag>> makeTag(const std::string& name, std::uint32_t headerOffset,
                                            const CdxTagHeader& header);
    Status insertKey(CdxTag& tag, const std::string& key, std::uint32_t recno);
    Status usable() const;

    std::unique_ptr<CdxFile> m_file;
    const DbfHeader* m_layout;
    KeyCompiler* m_compiler;
    bool m_shared;
    std::vector<std::unique_ptr<CdxTag>> m_tags;
    std::vector<std::unique_ptr<CdxOrder>> m_orders;
    std::optional<Error> m_damage;
};

} // namespace platform::dbf
