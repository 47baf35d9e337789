// A data folder with an empty user table that is also the working folder, and this station's own
// settings file, for the length of a test.
#pragma once

#include "station_settings.h"
#include "table_fixture.h"

#include <QString>
#include <filesystem>

namespace telv::test {

class UserFixture : public TableFixture {
protected:
    UserFixture();
    ~UserFixture() override;

    // Appends a user record as the user administration writes it.
    void addUser(const QString& name, const QString& password, bool administrator, const QString& rechte = {});
    // The raw text of a field of record `recno` of the user table.
    QString userField(std::uint32_t recno, const char* field);
    void writeSettings(const std::string& text, std::filesystem::perms perms);

    StationSettings m_settings;

private:
    std::filesystem::path m_previousFolder;
};

} // namespace telv::test
