// Montages played on a skeletal mesh's anim instance through the real component tick: timing at a
// play rate and the order of events, sections and the notifies they skip, branching points and
// looping sections, curves and pose mid-play, notify-state windows, per-play delegates and the
// interrupted flag, dynamic slot montages, and montage content that does not fit.

#include "MontageTestTypes.h"
#include "TestWorld.h"

#include "AnimNotifies/AnimNotifyDriver.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Components/SkeletalMeshComponent.h"
#include "Content/ContentLoader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "Misc/PackageName.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace
{
// Length of one world step, used for tolerances because events can only be seen on a step.
constexpr double Frame = 1.0 / 60.0;

class MontageTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// Has to come before the loads below, whose /Test/ paths lie in the mounted content.
		MountTestFixtureContent();
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AActor* Actor = World->Spawn<AActor>();
		ASSERT_NE(Actor, nullptr);
		Mesh = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		Actor->SetRootComponent(Mesh);
		Mesh->RegisterComponent();
		Mesh->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Montages/SK_Montages")));
		Mesh->SetAnimInstanceClass(UMontageTestAnimInstance::StaticClass());
		// Read back only after the mesh and the class are set, since the component creates the
		// instance. The cast gives null if it made another class.
		Anim = Cast<UMontageTestAnimInstance>(Mesh->GetAnimInstance());
		ASSERT_NE(Anim, nullptr);
		MontageTestLog::Get().Reset();
	}

	void TearDown() override
	{
		World.Reset();
		MontageTestLog::Get().Reset();
	}

	// A missing asset is reported here but does not stop the test, because ASSERT needs a function
	// returning void. Callers check for null themselves.
	static UAnimMontage* Montage(const TCHAR* Name)
	{
		UAnimMontage* Loaded = LoadObject<UAnimMontage>(nullptr, *(FString(TEXT("/Test/Montages/")) + Name));
		EXPECT_NE(Loaded, nullptr) << Name;
		return Loaded;
	}

	// World time, not wall time, so measured durations do not depend on the speed of the machine.
	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Steps until the montage's play is gone (or the limit), returning the seconds it took.
	double StepUntilEnded(const UAnimMontage* Played, double Limit = 5.0)
	{
		const double Start = Now();
		// Both checks matter: a montage stops being active when its blend-out starts, while
		// IsAnyMontagePlaying stays true until the blend is over. Another montage still playing
		// also keeps the loop going.
		while (Anim->Montage_IsActive(Played) || Anim->IsAnyMontagePlaying())
		{
			// Running into the limit is no failure here; the caller sees it from the returned time
			// or the state of the play.
			if (Now() - Start > Limit)
			{
				break;
			}
			World->Step();
		}
		return Now() - Start;
	}

	TUniquePtr<FTestWorld> World;
	// Mesh and Anim are owned by objects in World and are valid only until TearDown.
	USkeletalMeshComponent* Mesh = nullptr;
	UMontageTestAnimInstance* Anim = nullptr;
};

TEST_F(MontageTest, RateTwoEndsAfterHalfItsLengthWithEventsInOrder)
{
	UAnimMontage* Swing = Montage(TEXT("AM_Swing"));
	ASSERT_NE(Swing, nullptr);
	EXPECT_FLOAT_EQ(Swing->GetPlayLength(), 2.0f);
	// Duration asks for the time the play will take, 2.0 / 2 = 1.0, not for the montage's length.
	EXPECT_FLOAT_EQ(Anim->Montage_Play(Swing, 2.0f, EMontagePlayReturnType::Duration), 1.0f);
	const double Start = Now();
	EXPECT_TRUE(Anim->Montage_IsPlaying(Swing));

	const double Took = StepUntilEnded(Swing);
	EXPECT_NEAR(Took, 1.0, 2 * Frame);
	EXPECT_FALSE(Anim->IsAnyMontagePlaying());

	// The whole log is compared, so an extra event fails as well as a missing one. The 0.80 in the
	// window's text is montage time and is not halved: the window is open for 0.4 s of world time,
	// from 0.2 to 0.6.
	const TArray<FString> Expected = {TEXT("Started:AM_Swing"), TEXT("Window:Begin(0.80)"), TEXT("Footstep"), TEXT("Hit"), TEXT("Window:End"),
		TEXT("BlendingOut:AM_Swing:done"), TEXT("Ended:AM_Swing:done")};
	TArray<FString> Seen;
	for (const FMontageTestEntry& Entry : MontageTestLog::Get())
	{
		Seen.Add(Entry.What);
	}
	EXPECT_EQ(Seen, Expected);
	// Montage times halve at rate 2; each event lands within a frame after its moment.
	const struct
	{
		const TCHAR* What;
		// Seconds after the start, in world time. Hit sits at 1.0 in the montage and so is due at
		// 0.5; the blend-out starting at 0.75 leaves 0.25 s before the end.
		double At;
	} Times[] = {{TEXT("Window:Begin(0.80)"), 0.2}, {TEXT("Footstep"), 0.25}, {TEXT("Hit"), 0.5}, {TEXT("Window:End"), 0.6},
		{TEXT("BlendingOut:AM_Swing:done"), 0.75}, {TEXT("Ended:AM_Swing:done"), 1.0}};
	for (const auto& Each : Times)
	{
		SCOPED_TRACE(Each.What);
		// A missing entry has the time -1 and falls far outside the tolerance of 0.025 s.
		EXPECT_NEAR(MontageTestLog::TimeOf(Each.What) - Start, Each.At, 1.5 * Frame);
	}
}

TEST_F(MontageTest, SectionsDecideWhichNotifiesFire)
{
	UAnimMontage* Sections = Montage(TEXT("AM_Sections"));
	ASSERT_NE(Sections, nullptr);
	enum class EChange
	{
		None,
		LinkStartToMiddle,
		JumpToEnd,
		UnlinkStart,
	};
	const struct
	{
		const TCHAR* Name;
		EChange Change;
		TArray<FString> Fired;
		// Start lasts 0.5 s, and End begins at 1.5 and lasts 0.5 s, which leaves 1.0 s for Middle.
		// Start and End give 1.0, all three give 2.0, and End or Start alone gives 0.5.
		double Length;
	} Cases[] = {
		// Start links to End: the middle section and its notify are passed over.
		{TEXT("linked sections"), EChange::None, {TEXT("Early"), TEXT("Late")}, 1.0},
		{TEXT("next section changed"), EChange::LinkStartToMiddle, {TEXT("Early"), TEXT("Skipped"), TEXT("Late")}, 2.0},
		// A jump fires nothing it passes over.
		{TEXT("jump"), EChange::JumpToEnd, {TEXT("Late")}, 0.5},
		{TEXT("no next section"), EChange::UnlinkStart, {TEXT("Early")}, 0.5},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		MontageTestLog::Get().Reset();
		ASSERT_GT(Anim->Montage_Play(Sections), 0.f);
		// The changes act on the running play, so they have to follow Montage_Play. They come
		// before the first step, so no notify has fired yet.
		switch (Case.Change)
		{
		case EChange::None:
			break;
		case EChange::LinkStartToMiddle:
			Anim->Montage_SetNextSection(TEXT("Start"), TEXT("Middle"), Sections);
			break;
		case EChange::JumpToEnd:
			Anim->Montage_JumpToSection(TEXT("End"), Sections);
			EXPECT_EQ(Anim->Montage_GetCurrentSection(Sections), FName(TEXT("End")));
			// The jump moves the position at once, without a world step.
			EXPECT_FLOAT_EQ(Anim->Montage_GetPosition(Sections), 1.5f);
			break;
		case EChange::UnlinkStart:
			// With no next section the play ends where Start ends, instead of running on into
			// Middle.
			Anim->Montage_SetNextSection(TEXT("Start"), NAME_None, Sections);
			break;
		}
		const double Took = StepUntilEnded(Sections);
		EXPECT_NEAR(Took, Case.Length, 2 * Frame);
		TArray<FString> Fired;
		// Collected by hand because the order among three different names matters, and Filter
		// takes a single prefix.
		for (const FMontageTestEntry& Entry : MontageTestLog::Get())
		{
			if (Entry.What == TEXT("Early") || Entry.What == TEXT("Skipped") || Entry.What == TEXT("Late"))
			{
				Fired.Add(Entry.What);
			}
		}
		EXPECT_EQ(Fired, Case.Fired);
		// Jumping or unlinking is not an interruption: the play still ends as done, and exactly
		// once.
		EXPECT_EQ(MontageTestLog::Filter(TEXT("Ended:")), TArray<FString>({TEXT("Ended:AM_Sections:done")}));
	}
}

TEST_F(MontageTest, BranchingPointJumpsIntoALoopThatEndsWhenRelinked)
{
	UAnimMontage* Reload = Montage(TEXT("AM_Reload"));
	ASSERT_NE(Reload, nullptr);
	ASSERT_GT(Anim->Montage_Play(Reload), 0.f);
	World->AdvanceSeconds(0.3);
	// The jump happened at 0.25 exactly, so the rest of that frame already plays in the loop.
	EXPECT_EQ(Anim->Montage_GetCurrentSection(Reload), FName(TEXT("Loop")));
	// Loop starts at 1.0, so the expected position is 1.05. Without the jump it would be 0.3, far
	// outside the tolerance.
	EXPECT_NEAR(Anim->Montage_GetPosition(Reload), 1.0 + (0.3 - 0.25), 2 * Frame);

	World->AdvanceSeconds(1.6);
	EXPECT_TRUE(Anim->Montage_IsPlaying(Reload)) << "a looping section never blends out by itself";
	// By now 1.9 s have passed since the start, 1.65 of them in the loop.
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Shell")).Num(), 3);
	EXPECT_TRUE(MontageTestLog::Filter(TEXT("Skipped")).IsEmpty());

	// Changes only where Loop leads: the current pass runs to its end, then End plays and the
	// montage finishes as done.
	Anim->Montage_SetNextSection(TEXT("Loop"), TEXT("End"), Reload);
	StepUntilEnded(Reload, 2.0);
	EXPECT_FALSE(Anim->IsAnyMontagePlaying());
	// The single entry shows that the branching point is not met again while looping.
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Jump:")), TArray<FString>({TEXT("Jump:Loop")}));
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Ended:")), TArray<FString>({TEXT("Ended:AM_Reload:done")}));
}

TEST_F(MontageTest, CurvesAndPoseFollowThePlayMidMontage)
{
	UAnimMontage* Swing = Montage(TEXT("AM_Swing"));
	ASSERT_NE(Swing, nullptr);
	const FName Aim(TEXT("Enable_Aim"));
	float Value = -1.f;
	// The bool tells a missing curve from one whose value is 0; the form that returns the value
	// gives 0 for a missing curve.
	EXPECT_FALSE(Anim->GetCurveValue(Aim, Value));

	// Set before stepping, because the anim instance adds the curve during its update.
	Anim->CodeCurveValue = 2.f;
	Anim->Montage_Play(Swing);
	// 60 steps are one second, which at rate 1 is the middle of the 2 s montage.
	World->Step(60);
	const float Position = Anim->Montage_GetPosition(Swing);
	EXPECT_NEAR(Position, 1.0f, 0.001f);
	EXPECT_TRUE(Anim->GetCurveValue(Aim, Value));
	// The curve rises evenly from 0 to 1 over the 2 s, so position 1.0 gives 0.5.
	EXPECT_NEAR(Value, Position / 2.f, 0.001f);
	EXPECT_FLOAT_EQ(Anim->GetCurveValue(FName(TEXT("CodeCurve"))), 2.f);
	EXPECT_FLOAT_EQ(Anim->GetCurveValue(FName(TEXT("NoSuchCurve"))), 0.f);

	const int32 Spine = Mesh->GetBoneIndex(TEXT("spine"));
	ASSERT_NE(Spine, INDEX_NONE);
	EXPECT_NEAR(Mesh->GetBoneSpaceTransforms()[Spine].Rotator().Yaw, 45.0, 0.5);

	// Blending out scales the curve by the montage's weight; once ended, the curve is gone.
	Anim->Montage_Stop(0.5f, Swing);
	// 15 steps are 0.25 s, half of the 0.5 s blend.
	World->Step(15);
	EXPECT_TRUE(Anim->GetCurveValue(Aim, Value));
	// Weight 0.5 after half the blend, at position 1.25.
	const float Expected = 0.5f * ((1.0f + 15 * float(Frame)) / 2.f);
	// 0.5 * (1.25 / 2) = 0.3125: the curve keeps following the position while the weight scales it
	// down.
	EXPECT_NEAR(Value, Expected, 0.02f);
	// 35 steps in all, about 0.58 s, so the blend is over and the spine is back at yaw 0.
	World->Step(20);
	EXPECT_FALSE(Anim->GetCurveValue(Aim, Value));
	EXPECT_NEAR(Mesh->GetBoneSpaceTransforms()[Spine].Rotator().Yaw, 0.0, 0.01);
}

TEST_F(MontageTest, NotifyStateOpensAndClosesAroundItsWindow)
{
	UAnimMontage* Swing = Montage(TEXT("AM_Swing"));
	ASSERT_NE(Swing, nullptr);
	const struct
	{
		const TCHAR* Name;
		// Seconds after the start to stop at (negative: play through) and the blend-out time.
		double StopAt;
		float StopBlend;
		// The window spans 0.4 to 1.2, and it closes at its own end or at the end of the play,
		// whichever comes first. 0.8 + 0.2 gives 1.0, while 0.8 + 1.0 = 1.8 is past the window and
		// leaves 1.2.
		double EndAt;
	} Cases[] = {
		{TEXT("played through"), -1.0, 0.f, 1.2},
		// Stopped inside the window: the window closes with the play.
		{TEXT("stopped at once"), 0.8, 0.f, 0.8},
		{TEXT("blended out"), 0.8, 0.2f, 1.0},
		// The blend out outlasts the window: it closes when playback leaves it.
		{TEXT("long blend out"), 0.8, 1.0f, 1.2},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		MontageTestLog::Get().Reset();
		Anim->Montage_Play(Swing);
		const double Start = Now();
		if (Case.StopAt >= 0.0)
		{
			World->AdvanceSeconds(Case.StopAt);
			// At 0.8 the window is open, so only its begin may be in the log.
			EXPECT_EQ(MontageTestLog::Filter(TEXT("Window:")), TArray<FString>({TEXT("Window:Begin(0.80)")}));
			Anim->Montage_Stop(Case.StopBlend, Swing);
		}
		// Also waits out the blend after a stop, during which the window may still close.
		StepUntilEnded(Swing);
		EXPECT_EQ(MontageTestLog::Filter(TEXT("Window:")), TArray<FString>({TEXT("Window:Begin(0.80)"), TEXT("Window:End")}));
		EXPECT_NEAR(MontageTestLog::TimeOf(TEXT("Window:Begin(0.80)")) - Start, 0.4, 1.5 * Frame);
		// Playback leaving the window is seen by the update after the one that crossed its end.
		const double EndedAt = MontageTestLog::TimeOf(TEXT("Window:End")) - Start;
		// The bounds are lopsided because the end may be noticed late but not early; the half
		// frame allows for rounding.
		EXPECT_GE(EndedAt, Case.EndAt - 0.5 * Frame);
		EXPECT_LE(EndedAt, Case.EndAt + 2.5 * Frame);
		const TArray<FString> Ended = MontageTestLog::Filter(TEXT("Ended:"));
		// Any stop counts as an interruption, even if the window had time to close by itself
		// during the blend.
		EXPECT_EQ(Ended, TArray<FString>({Case.StopAt >= 0.0 ? TEXT("Ended:AM_Swing:interrupted") : TEXT("Ended:AM_Swing:done")}));
	}
}

TEST_F(MontageTest, PerPlayDelegatesReportHowEachPlayEnded)
{
	UAnimMontage* Swing = Montage(TEXT("AM_Swing"));
	UAnimMontage* Sections = Montage(TEXT("AM_Sections"));
	ASSERT_TRUE(Swing && Sections);
	TArray<FString> PerPlay;
	auto Bind = [&](UAnimMontage* Played, const TCHAR* Label)
	{
		// Copied into the lambdas by value, because they run long after Bind has returned. PerPlay
		// is captured by reference and outlives the plays, as each case runs until nothing is
		// playing.
		const FString Name(Label);
		FOnMontageEnded Ended;
		Ended.BindLambda([&PerPlay, Name](UAnimMontage*, bool bInterrupted) { PerPlay.Add(Name + (bInterrupted ? TEXT(" interrupted") : TEXT(" done"))); });
		Anim->Montage_SetEndDelegate(Ended, Played);
		FOnMontageBlendingOutStarted BlendingOut;
		BlendingOut.BindLambda([&PerPlay, Name](UAnimMontage*, bool bInterrupted) { PerPlay.Add(Name + (bInterrupted ? TEXT(" out interrupted") : TEXT(" out"))); });
		Anim->Montage_SetBlendingOutDelegate(BlendingOut, Played);
	};
	enum class EEnding
	{
		PlayThrough,
		Stop,
		OtherMontage,
		SameMontageAgain,
	};
	const struct
	{
		const TCHAR* Name;
		EEnding Ending;
		TArray<FString> Expected;
	} Cases[] = {
		{TEXT("played through"), EEnding::PlayThrough, {TEXT("first out"), TEXT("first done")}},
		{TEXT("stopped"), EEnding::Stop, {TEXT("first out interrupted"), TEXT("first interrupted")}},
		{TEXT("another montage"), EEnding::OtherMontage, {TEXT("first out interrupted"), TEXT("first interrupted"), TEXT("second out"), TEXT("second done")}},
		// A new play of the same montage gets its own delegates; the old play reports the interruption.
		{TEXT("same montage again"), EEnding::SameMontageAgain, {TEXT("first out interrupted"), TEXT("first interrupted"), TEXT("second out"), TEXT("second done")}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		PerPlay.Reset();
		Anim->Montage_Play(Swing);
		// Binding has to follow Montage_Play: the delegates attach to the montage's current play,
		// not to the asset.
		Bind(Swing, TEXT("first"));
		World->AdvanceSeconds(0.5);
		switch (Case.Ending)
		{
		case EEnding::PlayThrough:
			break;
		case EEnding::Stop:
			Anim->Montage_Stop(0.1f, Swing);
			EXPECT_EQ(PerPlay, TArray<FString>({TEXT("first out interrupted")})) << "blending out is reported when the stop is asked for";
			// During the 0.1 s blend the montage is no longer active, yet it still counts as
			// playing.
			EXPECT_FALSE(Anim->Montage_IsActive(Swing));
			EXPECT_TRUE(Anim->IsAnyMontagePlaying());
			break;
		case EEnding::OtherMontage:
			// With its default arguments Montage_Play stops what is playing, so the first play is
			// interrupted without a call to Montage_Stop. Its blend-out is over well before
			// Sections ends, hence "first interrupted" before "second out".
			Anim->Montage_Play(Sections);
			Bind(Sections, TEXT("second"));
			EXPECT_EQ(Anim->GetCurrentActiveMontage(), Sections);
			break;
		case EEnding::SameMontageAgain:
			Anim->Montage_Play(Swing);
			Bind(Swing, TEXT("second"));
			// The position is that of the new play; the old one had already reached 0.5 and is
			// blending out.
			EXPECT_EQ(Anim->Montage_GetPosition(Swing), 0.f);
			break;
		}
		// No particular montage is named: the wait lasts until all plays are over, the second one
		// included.
		StepUntilEnded(nullptr);
		EXPECT_EQ(PerPlay, Case.Expected);
	}
	// The shared log is not reset between the cases, so this counts over all four: every case but
	// the one played through interrupts Swing once.
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Ended:AM_Swing:interrupted")).Num(), 3);
}

TEST_F(MontageTest, SlotAnimationPlaysAsALoopingDynamicMontage)
{
	UAnimSequence* Sequence = LoadObject<UAnimSequence>(nullptr, TEXT("/Test/Montages/A_Swing"));
	ASSERT_NE(Sequence, nullptr);
	// No blend-in, a blend-out of 0.25 s, rate 1 and two loops; the length of 4.0 below is two
	// passes of 2 s.
	UAnimMontage* Dynamic = Anim->PlaySlotAnimationAsDynamicMontage(Sequence, TEXT("UpperBody"), 0.f, 0.25f, 1.f, 2);
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_FLOAT_EQ(Dynamic->GetPlayLength(), 4.0f);
	EXPECT_TRUE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("UpperBody")));
	EXPECT_FALSE(Anim->IsPlayingSlotAnimation(Sequence, TEXT("DefaultSlot")));
	// The sequence's own notify fires once per loop; the second loop starts the curve over.
	World->AdvanceSeconds(3.0);
	// 3.0 s is 1.0 s into the second pass, so Footstep has fired in both, and the curve reads 1.0
	// / 2 = 0.5 again.
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Footstep")).Num(), 2);
	EXPECT_NEAR(Anim->GetCurveValue(TEXT("Enable_Aim")), 0.5f, 0.02f);
	// A blend time of 0 ends the play within the call, so no step is needed before the checks.
	Anim->StopSlotAnimation(0.f, TEXT("UpperBody"));
	EXPECT_FALSE(Anim->IsAnyMontagePlaying());
	// The montage is made at run time, so its name is taken from the object.
	EXPECT_EQ(MontageTestLog::Filter(TEXT("Ended:")), TArray<FString>({FString(TEXT("Ended:")) + Dynamic->GetName() + TEXT(":interrupted")}));
	EXPECT_EQ(Anim->PlaySlotAnimationAsDynamicMontage(Montage(TEXT("AM_Swing")), TEXT("UpperBody")), nullptr) << "montages do not nest";
}

TEST_F(MontageTest, ContentThatDoesNotFitIsReportedAndLeftOut)
{
	UAnimMontage* Broken = Montage(TEXT("AM_Broken"));
	ASSERT_NE(Broken, nullptr);
	// Asked for after the load above, which is what records the errors. The montage itself still
	// loads, without the parts that were rejected.
	const TArray<FContentLoadError> Errors = FContentLoader::Get().GetLoadErrors(TEXT("/Test/Montages/AM_Broken"));
	TArray<FString> Properties;
	for (const FContentLoadError& Error : Errors)
	{
		Properties.Add(Error.Property);
	}
	// Checks only that these properties are among those reported; their order and further errors
	// do not matter.
	for (const TCHAR* Expected : {TEXT("BlendIn"), TEXT("CompositeSections[0] (Default).NextSectionName"), TEXT("Notifies[0]"), TEXT("Notifies[1].NotifyClass"), TEXT("Notifies[2]")})
	{
		EXPECT_TRUE(Properties.Contains(Expected)) << Expected;
	}
	// A rejected value leaves the default behind: no next section and no blend-in time.
	EXPECT_EQ(Broken->CompositeSections[0].NextSectionName, NAME_None);
	EXPECT_EQ(Broken->GetDefaultBlendInTime(), 0.f);
	// ASSERT rather than EXPECT, because the next line indexes the array.
	ASSERT_EQ(Broken->Notifies.Num(), 1);
	EXPECT_EQ(Broken->Notifies[0].NotifyName, FName(TEXT("Kept")));
}
}

namespace
{
TEST_F(MontageTest, CharacterMontageCallsPlayOnItsMesh)
{
	ACharacter* Character = World->Spawn<ACharacter>();
	ASSERT_NE(Character, nullptr);
	USkeletalMeshComponent* CharacterMesh = Character->GetMesh();
	ASSERT_NE(CharacterMesh, nullptr);
	// The character brings its own mesh component, so it needs its own mesh and anim class; the
	// fixture's Mesh and Anim take no part here.
	CharacterMesh->SetSkeletalMesh(LoadObject<USkeletalMesh>(nullptr, TEXT("/Test/Montages/SK_Montages")));
	CharacterMesh->SetAnimInstanceClass(UMontageTestAnimInstance::StaticClass());
	UAnimMontage* Swing = Montage(TEXT("AM_Swing"));
	ASSERT_NE(Swing, nullptr);

	EXPECT_FLOAT_EQ(Character->PlayAnimMontage(Swing), Swing->GetPlayLength());
	EXPECT_EQ(Character->GetCurrentMontage(), Swing);
	Character->StopAnimMontage();
	// One second of steps gives the blend-out time to finish.
	World->Step(60);
	EXPECT_FALSE(CharacterMesh->GetAnimInstance()->Montage_IsPlaying(Swing));
	// Null is accepted and reported as a play of length 0.
	EXPECT_FLOAT_EQ(Character->PlayAnimMontage(nullptr), 0.f);
}

// The driver reaches notifies outside playback (an editor preview world here) with the mesh, the
// animation, the trigger time and a state's duration, and keeps a state's window open until its end.
TEST(AnimNotifyDriver, FiresNotifiesAndStatesWithTheirEvent)
{
	// This test uses no fixture, so it clears the shared log itself, here and at the end.
	MontageTestLog::Get().Reset();
	UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName(TEXT("NotifyDriverPreview")));
	ASSERT_NE(Preview, nullptr);
	AActor* Actor = Preview->SpawnActor<AActor>();
	ASSERT_NE(Actor, nullptr);
	USkeletalMeshComponent* PreviewMesh = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
	Actor->SetRootComponent(PreviewMesh);
	PreviewMesh->RegisterComponent();
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = 2.f;

	UMontageTestNotify* Notify = NewObject<UMontageTestNotify>(GetTransientPackage());
	Notify->Tag = TEXT("Hit");
	UMontageTestNotifyState* State = NewObject<UMontageTestNotifyState>(GetTransientPackage());
	State->Tag = TEXT("Window");
	{
		// The scope ends the driver before the log is read, so anything it did on destruction
		// would show up in the comparison.
		FAnimNotifyDriver Driver(PreviewMesh, Sequence);
		Driver.Fire(Notify, 0.75f);
		EXPECT_EQ(Notify->LastAnimation, Sequence);
		EXPECT_FLOAT_EQ(Notify->LastTriggerTime, 0.75f);

		// Trigger time 0.5, then duration 0.25, which the state logs as "Window:Begin(0.25)".
		Driver.Begin(State, 0.5f, 0.25f);
		EXPECT_EQ(State->LastAnimation, Sequence);
		EXPECT_FLOAT_EQ(State->LastTriggerTime, 0.5f);
		Driver.Tick(State, 0.1f);
		Driver.Tick(State, 0.1f);
		EXPECT_EQ(State->Ticks, 2);
		Driver.End(State);
		// Closed: further ticks reach nothing.
		Driver.Tick(State, 0.1f);
		EXPECT_EQ(State->Ticks, 2);
		// An end without a begin still reaches the state.
		Driver.End(State);
		// A null notify must be ignored and leave no entry.
		Driver.Fire(nullptr);
	}
	TArray<FString> Seen;
	for (const FMontageTestEntry& Entry : MontageTestLog::Get())
	{
		Seen.Add(Entry.What);
	}
	// The first Window:End closes the open window, the second comes from the end without a begin.
	const TArray<FString> Expected = {TEXT("Hit"), TEXT("Window:Begin(0.25)"), TEXT("Window:End"), TEXT("Window:End")};
	EXPECT_EQ(Seen, Expected);
	MontageTestLog::Get().Reset();
	// Made directly rather than through FTestWorld, so the test has to destroy it itself.
	Preview->DestroyWorld(false);
}
}
