/*
 * Gives each test a working folder of its own: the constructor switches to it and creates USER.dbf
 * without records from the field list of dbUser_vo, and the destructor switches back to the folder
 * saved before. addUser and userField each open and close their own dbUSER on that table, so they
 * have to run while the fixture lives.
 */
#include "user_fixture.h"

#include "admin/user_records.h"
#include "db/base/dbuser.h"
#include "db/base/dbuser_vo.h"


namespace telv::test {

UserFixture::UserFixture()
    : m_previousFolder(std::filesystem::current_path())
{
    std::filesystem::current_path(m_folder.path());
    std::vector<platform::dbf::FieldDef> fields;
    for (const db::FieldSpec& f : dbUser_vo::schema().fields)
        fields.push_back({f.name, f.type, f.length, f.decimals});
    createTable("USER.dbf", fields);
}

UserFixture::~UserFixture()
{
    std::filesystem::current_path(m_previousFolder);
}

void UserFixture::addUser(const QString& name, const QString& password, bool administrator, const QString& rechte)
{
    dbUSER users;
    ASSERT_TRUE(users.append());
    users.FIELDPUT("F1", scrambleUserText(name));
    users.FIELDPUT("F4", administrator);
    users.FIELDPUT("F5", hashPassword(password));
    // Without rechte, F3 stays as append left it.
    if (!rechte.isEmpty())
        users.FIELDPUT("F3", scrambleUserText(rechte));
    ASSERT_TRUE(users.Commit());
    users.UNlock();
    users.Close();
}

QString UserFixture::userField(std::uint32_t recno, const char* field)
{
    dbUSER users;
    users.GoTo(recno);
    const QString text = users.FIELDGET(field).toText();
    users.Close();
    return text;
}

void UserFixture::writeSettings(const std::string& text, std::filesystem::perms perms)
{
    m_settings.write(text, perms);
}

} // namespace telv::test
