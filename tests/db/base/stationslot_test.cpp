/*
 * Checks how running stations are counted through locks on the records of a slot table. A
 * StationSlot takes the first free record and holds it as long as the object lives, and USERANZAHL
 * returns how many are held. The tests cover several objects in one process as well as two
 * processes stepped in turn over pipes.
 */
#include "db/base/stationslot.h"

#include "db/base/dbsys_vo.h"
#include "system_fixture.h"
#include "util/global_store.h"

#include <unistd.h>

namespace {

class StationSlots : public telv::test::SystemTableFixture {
protected:
    // Three blank records mean that at most three stations can run.
    StationSlots() { createFromSchema(dbSys_VO::schema(), 3); }
};

// A byte over a pipe, to step two processes in turn.
void send(int fd, char c = 'x')
{
    (void)!write(fd, &c, 1);
}

// Blocks until a byte arrives. A closed pipe or an error gives '\0', which no expected digit
// equals.
char receive(int fd)
{
    char c = 0;
    return read(fd, &c, 1) == 1 ? c : '\0';
}

} // namespace

TEST_F(StationSlots, TwoObjectsOfOneProcessTakeDifferentSlotsAndAreCounted)
{
    StationSlot first;
    EXPECT_EQ(first.number(), 1u);
    EXPECT_EQ(GETGLOBAL("ANMELDUNG").asNumber(), 1.0);
    EXPECT_EQ(USERANZAHL(), 1u);
    {
        StationSlot second;
        EXPECT_EQ(second.number(), 2u);
        EXPECT_EQ(USERANZAHL(), 2u);
    }
    EXPECT_EQ(USERANZAHL(), 1u);
}

TEST_F(StationSlots, ClosingTheCountingObjectKeepsTheOwnSlotLocked)
{
    StationSlot own;
    // POSIX record locks of a process vanish when it closes any descriptor of the file, so
    // counting could cost the process its own slot. The second count and the next slot being 2
    // would reveal that.
    ASSERT_EQ(USERANZAHL(), 1u);
    ASSERT_EQ(USERANZAHL(), 1u);
    StationSlot next;
    EXPECT_EQ(next.number(), 2u);
}

TEST_F(StationSlots, AnEndedStationFreesItsSlotForTheNextStart)
{
    auto first = std::make_unique<StationSlot>();
    StationSlot second;
    // Frees slot 1 while slot 2 stays held; the next start takes the gap, not slot 3.
    first.reset();
    StationSlot third;
    EXPECT_EQ(third.number(), 1u);
}

TEST_F(StationSlots, TwoProcessesTakeDifferentSlotsAndCountEachOther)
{
    StationSlot own;
    // Taken before the fork, so the child must get slot 2.
    ASSERT_EQ(own.number(), 1u);
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    const pid_t child = startProcess([&] {
        StationSlot slot;
        send(toParent[1], static_cast<char>('0' + slot.number()));
        send(toParent[1], static_cast<char>('0' + USERANZAHL()));
        receive(toChild[0]);  // hold the slot until the parent has counted
        return 0;
    });
    // The slot number comes first, then the child's count; both happen to be 2.
    EXPECT_EQ(receive(toParent[0]), '2');
    EXPECT_EQ(receive(toParent[0]), '2');
    EXPECT_EQ(USERANZAHL(), 2u);
    send(toChild[1]);
    EXPECT_EQ(finish(child), 0);
    // The child has ended, and its slot is free again.
    EXPECT_EQ(USERANZAHL(), 1u);
}

TEST_F(StationSlots, AllSlotsHeldLetNoFurtherStationStart)
{
    StationSlot a, b, c;
    // The fourth object is constructed normally and reports through taken that it has no slot.
    StationSlot d;
    EXPECT_FALSE(d.taken());
    EXPECT_EQ(USERANZAHL(), 3u);
}

class EmptySlotTable : public telv::test::SystemTableFixture {
protected:
    EmptySlotTable() { createFromSchema(dbSys_VO::schema(), 0); }
};

TEST_F(EmptySlotTable, LetsNoStationTakeASlot)
{
    StationSlot slot;
    EXPECT_FALSE(slot.taken());
    EXPECT_EQ(USERANZAHL(), 0u);
}
