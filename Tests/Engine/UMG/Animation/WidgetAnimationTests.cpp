// Widget animations on the viewport's widget tick: how long a play lasts in each mode, its
// started and finished events, loops, pause and resume, stop, and the one player per animation.
#include "AnimationTestTypes.h"

#include "Animation/UMGSequencePlayer.h"
#include "Animation/WidgetAnimation.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace WidgetAnimationTests
{
// The world is a plain member, so it exists before SetUp runs and lasts as long as the fixture
// does. Each test starts with one widget, one half-second animation and an empty log.
class FWidgetAnimationTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Widget = CreateWidget<UAnimationTestWidget>(World.GetPlayerController(0), UAnimationTestWidget::StaticClass());
		ASSERT_NE(Widget, nullptr);
		// Animations advance on the widget's tick, which it gets from being in the viewport.
		Widget->AddToViewport();
		Anim = MakeAnimation(TEXT("Anim_Show"), 0.5f);

		FWidgetAnimationDynamicEvent Started;
		// Dynamic delegates find their handler by name through reflection, so the handlers have to
		// stay UFUNCTIONs.
		Started.BindDynamic(Widget, &UAnimationTestWidget::HandleBoundStarted);
		Widget->BindToAnimationStarted(Anim, Started);
		FWidgetAnimationDynamicEvent Finished;
		Finished.BindDynamic(Widget, &UAnimationTestWidget::HandleBoundFinished);
		Widget->BindToAnimationFinished(Anim, Finished);
		Anim->OnAnimationStarted.AddDynamic(Widget, &UAnimationTestWidget::HandleAnimationStarted);
		Anim->OnAnimationFinished.AddDynamic(Widget, &UAnimationTestWidget::HandleAnimationFinished);
	}

	UWidgetAnimation* MakeAnimation(const TCHAR* Name, float Length)
	{
		// The name ends up in the log as the animation's label, so the "Anim_Show" strings in the
		// tests must match it.
		UWidgetAnimation* Animation = NewObject<UWidgetAnimation>(Widget, FName(Name));
		Animation->SetRange(0.0f, Length);
		return Animation;
	}

	// Frames stepped until the animation's finished event, at most MaxFrames (-1 when it never came).
	int32 FramesUntilFinished(int32 MaxFrames)
	{
		// Counts from what is already logged, so a second call in the same test waits for the next
		// finish and not an old one.
		const int32 Before = Widget->Count(TEXT("Finished:Anim_Show"));
		for (int32 Frame = 1; Frame <= MaxFrames; ++Frame)
		{
			// Steps before looking, so the result includes the frame in which the animation
			// finished and is at least 1.
			World.Step();
			if (Widget->Count(TEXT("Finished:Anim_Show")) > Before)
			{
				return Frame;
			}
		}
		return -1;
	}

	double Seconds(int32 Frames) const { return Frames * World.GetFrameSeconds(); }

	FTestWorld World;
	UAnimationTestWidget* Widget = nullptr;
	UWidgetAnimation* Anim = nullptr;
};

struct FPlayCase
{
	const char* Name;
	EUMGSequencePlayMode::Type Mode;
	int32 Loops;
	// Measured from the end when playing in reverse: 0.1 on the 0.5 animation begins at 0.4 and
	// leaves 0.4 seconds to run.
	float StartAt;
	float Speed;
	// Seconds until it finishes, and where its clock stops.
	double ExpectedSeconds;
	float ExpectedEndTime;
};

TEST_F(FWidgetAnimationTest, EachModeFinishesAfterItsLengthOnTheWidgetTick)
{
	// The expected time is the distance left divided by the speed: from 0.2 it is 0.3 seconds, and
	// at double speed 0.5 / 2 = 0.25. A ping-pong loop covers the length twice, so two loops take
	// 4 * 0.5 = 2 seconds and end back at 0.
	const FPlayCase Cases[] = {
		{"forward", EUMGSequencePlayMode::Forward, 1, 0.0f, 1.0f, 0.5, 0.5f},
		{"forward from 0.2", EUMGSequencePlayMode::Forward, 1, 0.2f, 1.0f, 0.3, 0.5f},
		{"forward, double speed", EUMGSequencePlayMode::Forward, 1, 0.0f, 2.0f, 0.25, 0.5f},
		{"reverse", EUMGSequencePlayMode::Reverse, 1, 0.0f, 1.0f, 0.5, 0.0f},
		{"reverse, 0.1 back from the end", EUMGSequencePlayMode::Reverse, 1, 0.1f, 1.0f, 0.4, 0.0f},
		{"three loops", EUMGSequencePlayMode::Forward, 3, 0.0f, 1.0f, 1.5, 0.5f},
		{"ping-pong, one loop there and back", EUMGSequencePlayMode::PingPong, 1, 0.0f, 1.0f, 1.0, 0.0f},
		{"ping-pong, two loops", EUMGSequencePlayMode::PingPong, 2, 0.0f, 1.0f, 2.0, 0.0f},
	};
	const double Frame = World.GetFrameSeconds();
	for (const FPlayCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The log is shared by all cases, and the checks below expect exactly one of each event.
		Widget->Log.Reset();
		UUMGSequencePlayer* Player = Widget->PlayAnimation(Anim, Case.StartAt, Case.Loops, Case.Mode, Case.Speed);
		ASSERT_NE(Player, nullptr);
		EXPECT_TRUE(Widget->IsAnimationPlaying(Anim));
		// All three started events arrive inside PlayAnimation, before any frame is stepped, and
		// in this order.
		EXPECT_EQ(Widget->Log, (TArray<FString>{TEXT("Started:Anim_Show"), TEXT("Bound:Started"), TEXT("Anim:Started")}));

		const int32 Frames = FramesUntilFinished(400);
		ASSERT_GT(Frames, 0) << "never finished";
		// It ends in the frame its time runs out (float steps may need one more).
		EXPECT_GE(Seconds(Frames), Case.ExpectedSeconds - 1e-4);
		EXPECT_LE(Seconds(Frames), Case.ExpectedSeconds + Frame + 1e-4);
		EXPECT_FALSE(Widget->IsAnimationPlaying(Anim));
		// The widget no longer holds the player, so its end time is read through the pointer that
		// PlayAnimation returned.
		EXPECT_EQ(Widget->GetSequencePlayer(Anim), nullptr);
		EXPECT_NEAR(Player->GetCurrentTime(), Case.ExpectedEndTime, 1e-4);
		EXPECT_EQ(Widget->Count(TEXT("Finished:Anim_Show")), 1);
		EXPECT_EQ(Widget->Count(TEXT("Bound:Finished")), 1);
		EXPECT_EQ(Widget->Count(TEXT("Anim:Finished")), 1);
	}
}

TEST_F(FWidgetAnimationTest, TimeRangeEndsAtItsEndTime)
{
	UUMGSequencePlayer* Player = Widget->PlayAnimationTimeRange(Anim, 0.1f, 0.3f);
	ASSERT_NE(Player, nullptr);
	const int32 Frames = FramesUntilFinished(100);
	ASSERT_GT(Frames, 0);
	// From 0.1 to 0.3 is 0.2 seconds of play, with one frame of slack.
	EXPECT_NEAR(Seconds(Frames), 0.2, World.GetFrameSeconds() + 1e-4);
	EXPECT_NEAR(Player->GetCurrentTime(), 0.3f, 1e-5);
}

TEST_F(FWidgetAnimationTest, EndlessLoopsRunUntilStopped)
{
	// A loop count of 0 means endless.
	UUMGSequencePlayer* Player = Widget->PlayAnimation(Anim, 0.0f, 0);
	EXPECT_EQ(FramesUntilFinished(300), -1);
	EXPECT_TRUE(Widget->IsAnimationPlaying(Anim));
	// 300 frames of 1/60 second are 5 seconds, or ten loops of 0.5. Asking for nine leaves room
	// for float steps.
	EXPECT_GE(Player->GetNumLoopsCompleted(), 9);

	// Stopping ends it at once with one finished event, and stopping again does nothing.
	Widget->StopAnimation(Anim);
	EXPECT_FALSE(Widget->IsAnimationPlaying(Anim));
	EXPECT_EQ(Widget->Count(TEXT("Finished:Anim_Show")), 1);
	EXPECT_EQ(Widget->Count(TEXT("Bound:Finished")), 1);
	Widget->StopAnimation(Anim);
	World.Step();
	EXPECT_EQ(Widget->Count(TEXT("Finished:Anim_Show")), 1);
	EXPECT_EQ(Widget->GetSequencePlayer(Anim), nullptr);
	EXPECT_FALSE(Widget->IsAnyAnimationPlaying());
}

TEST_F(FWidgetAnimationTest, PausedAnimationHoldsItsTimeAndResumesOnANewPlay)
{
	UUMGSequencePlayer* Player = Widget->PlayAnimation(Anim);
	World.Step(15);
	const float PausedAt = Widget->PauseAnimation(Anim);
	// 15 frames of 1/60 second make 0.25.
	EXPECT_NEAR(PausedAt, 0.25f, 1e-4);
	// A paused animation does not count as playing, though the widget keeps its player and its
	// time.
	EXPECT_FALSE(Widget->IsAnimationPlaying(Anim));

	// One second is twice the animation's length, so it would have finished here if the pause did
	// not hold.
	World.Step(60);
	EXPECT_EQ(Widget->Count(TEXT("Finished:Anim_Show")), 0);
	EXPECT_NEAR(Widget->GetAnimationCurrentTime(Anim), PausedAt, 1e-6);
	EXPECT_EQ(Widget->GetSequencePlayer(Anim), Player);

	// Played again from where it paused: the same player runs the rest.
	EXPECT_EQ(Widget->PlayAnimation(Anim, PausedAt), Player);
	EXPECT_TRUE(Widget->IsAnimationPlaying(Anim));
	const int32 Frames = FramesUntilFinished(100);
	ASSERT_GT(Frames, 0);
	EXPECT_NEAR(Seconds(Frames), 0.25, World.GetFrameSeconds() + 1e-4);
	EXPECT_EQ(Widget->Count(TEXT("Finished:Anim_Show")), 1);
}

TEST_F(FWidgetAnimationTest, PlayingAPlayingAnimationRestartsItsPlayer)
{
	UUMGSequencePlayer* Player = Widget->PlayAnimation(Anim);
	World.Step(20);
	EXPECT_EQ(Widget->PlayAnimation(Anim), Player);
	EXPECT_NEAR(Widget->GetAnimationCurrentTime(Anim), 0.0f, 1e-6);
	EXPECT_EQ(Widget->ActiveSequencePlayers.Num(), 1);
	// The restart sends a second started event, but the play it cut short sends no finished event.
	EXPECT_EQ(Widget->Count(TEXT("Started:Anim_Show")), 2);
	EXPECT_EQ(Widget->Count(TEXT("Finished:Anim_Show")), 0);
	// The restart runs the full length again.
	const int32 Frames = FramesUntilFinished(100);
	EXPECT_NEAR(Seconds(Frames), 0.5, World.GetFrameSeconds() + 1e-4);
}

TEST_F(FWidgetAnimationTest, FinishedCallbackCanPlayItAgain)
{
	// The bound finished handler uses this up on the first finish, which limits the test to two
	// plays.
	Widget->ReplayOnFinish = Anim;
	Widget->PlayAnimation(Anim);
	ASSERT_GT(FramesUntilFinished(100), 0);
	// Played again from its own finished event: it stays on the widget and runs once more.
	EXPECT_TRUE(Widget->IsAnimationPlaying(Anim));
	EXPECT_NE(Widget->GetSequencePlayer(Anim), nullptr);
	// The replay began inside the step that ended the first play, so this counts the whole second
	// play.
	const int32 Frames = FramesUntilFinished(100);
	EXPECT_NEAR(Seconds(Frames), 0.5, World.GetFrameSeconds() + 1e-4);
	EXPECT_FALSE(Widget->IsAnimationPlaying(Anim));
	EXPECT_EQ(Widget->Count(TEXT("Started:Anim_Show")), 2);
}

TEST_F(FWidgetAnimationTest, ForwardAndReverseTurnAPlayingAnimationRound)
{
	UUMGSequencePlayer* Player = Widget->PlayAnimationForward(Anim);
	// 12 frames of 1/60 second bring it to 0.2.
	World.Step(12);
	// Turned round at 0.2 it runs back to the start.
	EXPECT_EQ(Widget->PlayAnimationReverse(Anim), Player);
	EXPECT_FALSE(Player->IsPlayingForward());
	const int32 Frames = FramesUntilFinished(100);
	EXPECT_NEAR(Seconds(Frames), 0.2, World.GetFrameSeconds() + 1e-4);
	EXPECT_NEAR(Player->GetCurrentTime(), 0.0f, 1e-6);
	// Turning round is not a new play, so there is no second started event, unlike calling
	// PlayAnimation on a playing animation.
	EXPECT_EQ(Widget->Count(TEXT("Started:Anim_Show")), 1);
}

TEST_F(FWidgetAnimationTest, UnboundDelegatesNoLongerHear)
{
	Widget->UnbindAllFromAnimationStarted(Anim);
	// A new delegate with the same object and function is enough to unbind; the one used in SetUp
	// need not be kept.
	FWidgetAnimationDynamicEvent Finished;
	Finished.BindDynamic(Widget, &UAnimationTestWidget::HandleBoundFinished);
	Widget->UnbindFromAnimationFinished(Anim, Finished);
	Widget->PlayAnimation(Anim);
	ASSERT_GT(FramesUntilFinished(100), 0);
	EXPECT_EQ(Widget->Count(TEXT("Bound:Started")), 0);
	EXPECT_EQ(Widget->Count(TEXT("Bound:Finished")), 0);
	// The animation's own events are separate from the bindings on the widget, so they still
	// arrive.
	EXPECT_EQ(Widget->Count(TEXT("Anim:Finished")), 1);
	// Playing a null animation gives no player.
	EXPECT_EQ(Widget->PlayAnimation(nullptr), nullptr);
}
} // namespace WidgetAnimationTests
