// A grid's window read from a table file: a walk that an error stops shows the rows read so far and
// says that the list is incomplete, instead of passing for the whole table.
#include "platform/gui/data_server_source.h"

#include "fault_env.h"
#include "platform/dbf/table.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

namespace {

using telv::test::FaultEnv;

TEST(DataServerSource, AWalkStoppedByAnErrorShowsTheRowsReadAndSaysTheListIsIncomplete)
{
    telv::test::TempDataFolder folder;
    const std::string path = folder.file("ARTIKEL.DBF").string();
    ASSERT_TRUE(platform::dbf::Table::create(path, {{"NR", 'C', 4, 0}}).ok());
    {
        auto table = platform::dbf::Table::open(path).value();
        for (const char* nr : {"A1", "A2", "A3", "A4"})
            ASSERT_TRUE(table->append().ok() && table->putText("NR", nr).ok() && table->commit().ok());
    }
    FaultEnv disk;
    const platform::dbf::DefaultEnvScope inPlace(disk);
    platform::dataserver::DataServer server;
    ASSERT_TRUE(server.open(QString::fromStdString(path), {}).ok());
    platform::gui::DataServerSource source(server);
    platform::gui::GridWindowRequest request;
    request.fields = QStringList{QStringLiteral("NR")};
    request.shown = 3;
    request.margin = 2;
    ASSERT_EQ(source.window(request).rows.size(), 4u);

    telv::test::ScriptedMessageService messages;
    messages.expectBox(QStringLiteral("ACHTUNG!"),
                       QStringLiteral("Die Liste ist unvollständig: nicht alle Datensätze konnten gelesen werden.\r\n"
                                      "injected fault (%1)")
                           .arg(QString::fromStdString(path)));
    // The walk's third read from the disk fails.
    disk.inject(FaultEnv::Step::Read, 3, FaultEnv::Action::Fail);
    const auto rows = source.window(request).rows;
    messages.verify();
    ASSERT_FALSE(rows.empty());
    ASSERT_LT(rows.size(), 4u);
    EXPECT_EQ(rows[0].values[0].toText().trimmed(), QStringLiteral("A1"));
}

} // namespace
