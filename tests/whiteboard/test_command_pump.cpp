// The undo pump: order of execute, discard, destruction and signals, as the presentation sees it.
#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A command that writes what happens to it into a shared log.
class LoggingCommand : public VxCommand
{
public:
    LoggingCommand(QString name, QStringList *log, int commandKind = 0)
        : name(std::move(name))
        , log(log)
    {
        // kind is a member of VxCommand, so the initializer list of this class cannot set it and
        // the body does.
        kind = commandKind;
    }
    // The log is written while the command dies, so the list behind the pointer has to outlive
    // every command given it.
    ~LoggingCommand() override { log->append("delete " + name); }
    void execute() override { log->append("execute " + name); }
    void undo() override { log->append("undo " + name); }
    void redo() override { log->append("redo " + name); }
    void discard() override { log->append("discard " + name); }
    bool onlyAddsItems() const override { return adds; }

    QString name;
    // Read by onlyAddsItems() when the pump applies the command; since push executes at once, a
    // test sets it before pushing.
    bool adds = false;
    QStringList *log;
};

// Turns one recorded emission into numbers: first the commands left to undo, then those left to
// redo. After two pushes and one undo it gives { 1, 1 }.
QList<int> counts(const QList<QVariant> &arguments)
{
    return { arguments.at(0).toInt(), arguments.at(1).toInt() };
}

class CommandPumpTest : public ::testing::Test
{
protected:
    QStringList log; // outlives the presentation, whose commands write into it as they go
    VxPresentation presentation;
    VxCommandPump *pump = presentation.commandPump();
    // Built last because it needs the presentation; members die in reverse order, so the spy goes
    // before its sender.
    QSignalSpy spy { &presentation, &VxPresentation::signalCmdPumpChanged };

    void push(const QString &name, int kind = 0)
    {
        // The pump owns the command from here: a later push, a clear or the presentation's end
        // deletes it, unless a take hands it back.
        pump->push(new LoggingCommand(name, &log, kind));
    }
};

} // namespace

TEST_F(CommandPumpTest, PushUndoRedoReportTheStackSizes)
{
    push("A");
    push("B");
    EXPECT_EQ(counts(spy.at(1)), (QList<int> { 2, 0 }));
    // The return value is what remains on the stack just used: A is still there, so 1.
    EXPECT_EQ(pump->undo(), 1);
    EXPECT_EQ(counts(spy.last()), (QList<int> { 1, 1 }));
    EXPECT_EQ(pump->undo(), 0); // none left to undo
    EXPECT_EQ(counts(spy.last()), (QList<int> { 0, 2 }));
    EXPECT_EQ(pump->redo(), 1); // one left to redo
    EXPECT_EQ(counts(spy.last()), (QList<int> { 1, 1 }));
    EXPECT_EQ(log, (QStringList { "execute A", "execute B", "undo B", "undo A", "redo A" }));
    // Two pushes, two undos and one redo, with one emission for each.
    EXPECT_EQ(spy.count(), 5);
}

TEST_F(CommandPumpTest, APushDiscardsAndDestroysTheRedoStackBeforeItIsAnnounced)
{
    push("A");
    push("B");
    push("C");
    // C is undone first and B second, so the redo stack holds C at the bottom and B on top when D
    // arrives.
    pump->undo();
    pump->undo();
    spy.clear();
    // A copy of the log taken inside the signal. If it equals the whole log afterwards, the
    // discards and deletions were over before anyone was told.
    QStringList seenAtSignal;
    QObject::connect(&presentation, &VxPresentation::signalCmdPumpChanged,
        [&](int, int) { seenAtSignal = log; });
    log.clear();
    push("D");
    // execute first, then each redo command from first to last: discard, then destroyed.
    EXPECT_EQ(log, (QStringList { "execute D", "discard C", "delete C", "discard B", "delete B" }));
    EXPECT_EQ(seenAtSignal, log);
    ASSERT_EQ(spy.count(), 1);
    // A and D are left to undo, and the redo stack is empty.
    EXPECT_EQ(counts(spy.at(0)), (QList<int> { 2, 0 }));
}

// Every execute, undo and redo says, before the sizes are announced, whether it only added items:
// an adding command's execute and redo do, its undo never; other commands never; clear and the
// take operations change no slide and say nothing.
TEST_F(CommandPumpTest, EachAppliedCommandSaysWhetherItOnlyAddedItems)
{
    QList<bool> applied;
    QStringList order;
    QObject::connect(&presentation, &VxPresentation::signalCommandApplied, [&](bool onlyAdded) {
        applied.append(onlyAdded);
        order.append(QStringLiteral("applied"));
    });
    QObject::connect(&presentation, &VxPresentation::signalCmdPumpChanged,
        [&](int, int) { order.append(QStringLiteral("announced")); });
    auto *adding = new LoggingCommand("add", &log);
    // Must come before the push, which executes the command and reports this flag straight away.
    adding->adds = true;
    pump->push(adding);
    push("change");
    pump->undo(); // change
    pump->undo(); // add
    pump->redo(); // add
    pump->redo(); // change
    // In order: execute add, execute change, undo change, undo add, redo add, redo change. Only
    // the execute and the redo of the adding command give true.
    EXPECT_EQ(applied, (QList<bool> { true, false, false, false, true, false }));
    pump->clear();
    push("K", 1);
    // Drops the entry made by executing K, so that whatever shows up next could only come from the
    // take.
    applied.clear();
    // Taking passes ownership to the caller, hence the delete here.
    delete pump->takeFromUndo(0);
    EXPECT_TRUE(applied.isEmpty());
    // The first four entries are the two pushes, each applied before it is announced.
    EXPECT_EQ(order.mid(0, 4), (QStringList { "applied", "announced", "applied", "announced" }));
    EXPECT_FALSE(VxCommand().onlyAddsItems());
}

TEST_F(CommandPumpTest, EmptyStacksDoNothingAndSayNothing)
{
    EXPECT_EQ(pump->undo(), 0);
    EXPECT_EQ(pump->redo(), 0);
    EXPECT_EQ(spy.count(), 0);
    push("A");
    // Leaves A on the redo stack, so the next undo meets an empty undo stack while the pump itself
    // is not empty.
    pump->undo();
    spy.clear();
    EXPECT_EQ(pump->undo(), 0);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(CommandPumpTest, ClearDestroysRedoThenUndoWithoutDiscardAndAlwaysAnnounces)
{
    // Unlike undo and redo on empty stacks, a clear with nothing to remove still emits.
    pump->clear();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(counts(spy.at(0)), (QList<int> { 0, 0 }));
    push("A");
    push("B");
    push("C");
    pump->undo();
    log.clear();
    spy.clear();
    pump->clear();
    // C was the undone one and goes first; then the undo stack from its oldest command, A before
    // B. No discard is logged, unlike when a push drops the redo stack.
    EXPECT_EQ(log, (QStringList { "delete C", "delete A", "delete B" }));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(counts(spy.at(0)), (QList<int> { 0, 0 }));
    EXPECT_EQ(pump->undoCount(), 0);
    EXPECT_EQ(pump->redoCount(), 0);
}

TEST_F(CommandPumpTest, TakeRemovesTheLastCommandOfKindOne)
{
    push("A");
    push("B");
    spy.clear();
    // A and B have kind 0, so neither take finds a match: null comes back and nothing is
    // announced.
    EXPECT_EQ(pump->takeFromUndo(0), nullptr);
    EXPECT_EQ(pump->takeFromRedo(0), nullptr);
    EXPECT_EQ(spy.count(), 0);

    push("K1", 1);
    push("K2", 1);
    push("C");
    pump->undo(); // C
    pump->undo(); // K2
    spy.clear();
    log.clear();
    // The undo stack is now A, B, K1 and the redo stack C, K2. Taking K2 leaves three and one.
    std::unique_ptr<VxCommand> fromRedo(pump->takeFromRedo(0));
    ASSERT_NE(fromRedo, nullptr);
    EXPECT_EQ(static_cast<LoggingCommand *>(fromRedo.get())->name, "K2");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(counts(spy.at(0)), (QList<int> { 3, 1 }));
    // Taking K1 leaves A and B to undo, and C to redo.
    std::unique_ptr<VxCommand> fromUndo(pump->takeFromUndo(0));
    ASSERT_NE(fromUndo, nullptr);
    EXPECT_EQ(static_cast<LoggingCommand *>(fromUndo.get())->name, "K1");
    EXPECT_EQ(counts(spy.at(1)), (QList<int> { 2, 1 }));
    // Neither undone, discarded nor destroyed by the pump.
    EXPECT_TRUE(log.isEmpty());
}

TEST(CommandPumpLifetime, DestructionDestroysRedoThenUndoSilently)
{
    // Declared before the presentation is made, and still alive when its commands write their last
    // entries.
    QStringList log;
    auto *presentation = new VxPresentation;
    QSignalSpy spy(presentation, &VxPresentation::signalCmdPumpChanged);
    VxCommandPump *pump = presentation->commandPump();
    pump->push(new LoggingCommand("A", &log));
    pump->push(new LoggingCommand("B", &log));
    pump->push(new LoggingCommand("C", &log));
    pump->undo();
    // Leaves A to undo, with C and then B on the redo stack.
    pump->undo();
    spy.clear();
    log.clear();
    delete presentation;
    EXPECT_EQ(log, (QStringList { "delete C", "delete B", "delete A" }));
    EXPECT_EQ(spy.count(), 0);
}

TEST(CommandPumpLifetime, BaseCommandDoesNothingAndAnswersTrue)
{
    VxCommand command;
    command.execute();
    command.undo();
    command.redo();
    command.discard();
    EXPECT_TRUE(command.query());
    // Kind 0 also means the take operations pass over a plain command.
    EXPECT_EQ(command.kind, 0);
}
