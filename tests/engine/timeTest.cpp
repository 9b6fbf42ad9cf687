/*
 * Moves the engine's clock by hand and checks what depends on it: timers, ticks, transitions, the
 * ends of sounds and the suspend and resume events. Callbacks made by noting() add their word to a
 * shared log, so its content gives both the order and the number of calls.
 */
#include "support/bareEngine.h"

#include <QDir>

namespace torvela {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Time = BareEngine;

TEST_F(Time, TimersRunInOrderUnlessCancelledOrOwnerless)
{
    Node& owner = root.add();
    clock.after(root, 20, noting("late"));
    // Due at the same time as the owner's own timer but set before it, so the owner is gone when
    // that one's turn comes.
    clock.after(root, 10, [&] {
        log.append("early");
        owner.remove();
    });
    clock.after(owner, 10, noting("ownerless"));
    clock.after(root, 15, noting("cancelled")).cancel();
    clock.advance(19);
    EXPECT_THAT(log, ElementsAre("early"));
    clock.advance(1);
    EXPECT_THAT(log, ElementsAre("early", "late"));
}

TEST_F(Time, TicksThirtyTimesASecondAndNotInTheBackground)
{
    int ticks = 0;
    clock.everyTick(root, [&] { ++ticks; });
    clock.advance(10'000);
    EXPECT_EQ(ticks, 300);

    engine.setInBackground(true);
    // A whole day away adds no ticks and leaves now() at 10,000.
    clock.advance(86'400'000);
    engine.setInBackground(false);
    EXPECT_EQ(ticks, 300);
    EXPECT_EQ(clock.now(), 10'000);
    EXPECT_EQ(clock.today(), QDate(2027, 4, 6));
}

TEST_F(Time, ATransitionStartsFromWhereItsDelayFindsTheNode)
{
    Node& node = root.add();
    node.transition({.position = QPointF(100, 0), .time = 100});
    // At 100 ms the first transition has reached (100, 0), and this one starts from there. At 200
    // ms it is half done, at (100, 20); starting from where the node was at the call would give an
    // x of 50.
    node.transition({.position = QPointF(100, 40), .alpha = 0, .time = 200, .delay = 100}, noting("done"));
    clock.advance(200);
    EXPECT_EQ(node.pos(), QPointF(100, 20));
    EXPECT_THAT(log, IsEmpty());
    clock.advance(100);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(Time, ASoundEndsAfterItsLengthAlsoAcrossASuspend)
{
    engine.audio.play("se_right.mp3", root, noting("ended"), {});
    clock.advance(200);
    engine.setInBackground(true);
    clock.advance(5000);
    engine.setInBackground(false);
    // The 5000 ms away don't count towards the sound's length; only the 200 before and the 600
    // after do.
    EXPECT_THAT(log, IsEmpty());
    clock.advance(600);
    EXPECT_THAT(log, ElementsAre("ended"));
}

TEST_F(Time, AStoppedSoundNeverEndsAndItsVoiceCannotStopTheNext)
{
    const Audio::Voice first = engine.audio.play("se_right.mp3", root, noting("first"), {});
    engine.audio.stop(first);
    const Audio::Voice second = engine.audio.play("se_right.mp3", root, noting("second"), {});
    // The test means something only if the second sound reuses the first one's channel: the old
    // voice must then be told apart by more than that number.
    ASSERT_EQ(first.channel, second.channel);
    engine.audio.stop(first);
    clock.advance(1000);
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(Time, MissingBrokenAndSurplusSoundsEndToo)
{
    QDir(documents.path()).mkdir("sound");
    QFile::copy(TORVELA_SOURCE_DIR "/CMakeLists.txt", documents.filePath("sound/broken.mp3"));
    Assets assets(documents.path());
    Audio audio(clock, assets, true);
    audio.play("broken.mp3", root, noting("broken"), {});
    audio.play("absent.mp3", root, noting("absent"), {});
    clock.advance(0);
    EXPECT_THAT(log, ElementsAre("broken", "absent"));
    EXPECT_THAT(assets.missing(), ElementsAre("sound/absent.mp3"));

    for (int i = 0; i < Audio::channelCount + 3; ++i)
        engine.audio.play("se_right.mp3", root, noting("many"), {});
    clock.advance(1000);
    EXPECT_EQ(log.count("many"), Audio::channelCount + 3);
}

TEST_F(Time, TheAppIsSuspendedFromTheFirstAbsenceToTheLast)
{
    engine.lifeCycle.listen(root, SystemEvent::suspend, noting("suspend"));
    engine.lifeCycle.listen(root, SystemEvent::resume, noting("resume"));
    // The background falls wholly within the movie player's absence, so neither its start nor its
    // end is announced.
    engine.lifeCycle.setAbsent(LifeCycle::Absence::moviePlayer, true);
    engine.setInBackground(true);
    engine.setInBackground(false);
    EXPECT_THAT(log, ElementsAre("suspend"));
    engine.lifeCycle.setAbsent(LifeCycle::Absence::moviePlayer, false);
    EXPECT_THAT(log, ElementsAre("suspend", "resume"));
}

} // namespace
} // namespace torvela
