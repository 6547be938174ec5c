// The camera manager's per-frame view: view targets and blends, modifiers in priority order,
// shakes, fades and the view rotation limits.
#include "CameraTestTypes.h"

#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraModifier_CameraShake.h"
#include "Camera/PlayerCameraManager.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStaticsMediaHooks.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace PlayerCameraManagerTests
{
// Gives each test its own world with a player controller and that controller's camera manager. PC
// and Camera are raw pointers to objects of that world, so they are usable no longer than World
// is.
class FCameraTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A failed ASSERT leaves SetUp early and gtest then skips the test body, so the tests use
		// PC and Camera without checking them again.
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		PC = World.GetPlayerController(0);
		ASSERT_NE(PC, nullptr);
		Camera = PC->PlayerCameraManager;
		ASSERT_NE(Camera, nullptr);
		// The log is static and shared by the fixtures, so entries from an earlier test would
		// otherwise show up in this one's expected order.
		UCameraTestModifier::Log().Reset();
	}

	// The hooks are global and some tests install lambdas that hold references to their local
	// arrays. Resetting here drops those lambdas once the body has ended, even when an assertion
	// cut it short.
	void TearDown() override { FGameplayStaticsMediaHooks::Reset(); }

	template<class T = ACameraTestTarget>
	T* SpawnTarget(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		return World.Spawn<T>(T::StaticClass(), FTransform(Rotation, Location));
	}

	// Creates a modifier of Class inside the camera manager and lists it. The result is null when
	// the manager refuses it, for instance when an exclusive modifier clashes with another at the
	// same priority.
	UCameraTestModifier* AddModifier(UClass* Class, const TCHAR* Label, uint8 Priority)
	{
		// Priority decides the slot when the modifier joins, so it is set before adding.
		UCameraTestModifier* Modifier = NewObject<UCameraTestModifier>(Camera, Class);
		Modifier->Label = Label;
		Modifier->Priority = Priority;
		return Camera->AddCameraModifierToList(Modifier) ? Modifier : nullptr;
	}

	// The log entries of one pass, labels only.
	static TArray<FString> LoggedPass(const TCHAR* Pass)
	{
		TArray<FString> Labels;
		for (const FString& Entry : UCameraTestModifier::Log())
		{
			// The colon is part of the match, so a pass name cannot match a longer one that starts
			// with the same letters.
			if (Entry.StartsWith(FString(Pass) + TEXT(":")))
			{
				// Skips the pass name and the colon: for "View:Late" the name has 4 characters, so
				// the label starts at index 5 and reads "Late".
				Labels.Add(Entry.Mid(FCString::Strlen(Pass) + 1));
			}
		}
		return Labels;
	}

	FTestWorld World;
	APlayerController* PC = nullptr;
	APlayerCameraManager* Camera = nullptr;
};

TEST_F(FCameraTest, ViewComesFromCameraComponentElseEyes)
{
	ACameraTestTarget* Plain = SpawnTarget(FVector(100.0, 0.0, 0.0), FRotator(0.0, 45.0, 0.0));
	Camera->SetViewTarget(Plain);
	Camera->UpdateCamera(0.1f);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(100.0, 0.0, 0.0)));
	EXPECT_TRUE(Camera->GetCameraRotation().Equals(FRotator(0.0, 45.0, 0.0)));
	// A plain actor has no camera component to supply a field of view, so the manager's default
	// applies.
	EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), Camera->DefaultFOV);

	ACameraTestCameraTarget* WithCamera = SpawnTarget<ACameraTestCameraTarget>(FVector(0.0, 200.0, 0.0));
	Camera->SetViewTarget(WithCamera);
	Camera->UpdateCamera(0.1f);
	// The actor stands at Z 0 and its camera component sits 100 above the root, so Z 100 proves
	// that the component was used and not the actor's own location.
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(0.0, 200.0, 100.0)));
	EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), 70.0f);

	// An inactive camera component is passed over.
	WithCamera->Camera->Deactivate();
	Camera->UpdateCamera(0.1f);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(0.0, 200.0, 0.0)));

	// A locked FOV wins over the view target's.
	Camera->SetFOV(55.0f);
	Camera->UpdateCamera(0.1f);
	EXPECT_FLOAT_EQ(Camera->GetCameraCacheView().FOV, 55.0f);
	Camera->UnlockFOV();
	Camera->UpdateCamera(0.1f);
	// The component is still inactive at this point, so unlocking returns to the default field of
	// view and not to the component's 70.
	EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), Camera->DefaultFOV);
}

TEST_F(FCameraTest, ViewTargetBlendFollowsBlendFunction)
{
	struct FCase
	{
		EViewTargetBlendFunction Function;
		float Exp;
		float Elapsed;
		double ExpectedAlpha;
	};
	// BlendTime is 1 below, so Elapsed is also the blend fraction t. Cubic gives 3t² - 2t³: at
	// 0.25 that is 0.1875 - 0.03125 = 0.15625. Ease-in is t^Exp and ease-out t^(1/Exp), so 0.25
	// becomes 0.5. Ease-in-out mirrors two halves: 0.5 * 0.5² = 0.125 at 0.25, and 1 - 0.125 =
	// 0.875 at 0.75. Pre-blended is at the target from the first update.
	const FCase Cases[] = {
		{VTBlend_Linear, 2.0f, 0.25f, 0.25},
		{VTBlend_Cubic, 2.0f, 0.5f, 0.5},
		{VTBlend_Cubic, 2.0f, 0.25f, 0.15625},
		{VTBlend_EaseIn, 2.0f, 0.5f, 0.25},
		{VTBlend_EaseOut, 2.0f, 0.25f, 0.5},
		{VTBlend_EaseInOut, 2.0f, 0.25f, 0.125},
		{VTBlend_EaseInOut, 2.0f, 0.75f, 0.875},
		{VTBlend_PreBlended, 2.0f, 0.1f, 1.0},
	};

	ACameraTestTarget* From = SpawnTarget(FVector(0.0, 0.0, 0.0));
	ACameraTestTarget* To = SpawnTarget(FVector(1000.0, 0.0, 0.0));
	for (const FCase& Case : Cases)
	{
		// Most cases stop in the middle of their blend. Switching back without a blend time ends
		// it, and the zero-length update brings the view back to the origin, so the next case
		// starts from X 0.
		Camera->SetViewTarget(From);
		Camera->UpdateCamera(0.0f);
		ASSERT_EQ(Camera->GetViewTarget(), From);

		FViewTargetTransitionParams Params;
		Params.BlendTime = 1.0f;
		Params.BlendFunction = Case.Function;
		Params.BlendExp = Case.Exp;
		Camera->SetViewTarget(To, Params);
		// The blend counts as running as soon as it is requested, before an update has moved the
		// view.
		EXPECT_TRUE(Camera->IsBlendingViewTarget());
		EXPECT_EQ(Camera->GetViewTarget(), To) << "the target being blended to counts as the view target";

		Camera->UpdateCamera(Case.Elapsed);
		// The targets are 1000 apart along X, so the camera's X is the blend alpha times 1000; an
		// alpha of 0.15625 gives 156.25.
		EXPECT_NEAR(Camera->GetCameraLocation().X, 1000.0 * Case.ExpectedAlpha, 1e-3) << "function " << int32(Case.Function) << " at " << Case.Elapsed;
	}
}

TEST_F(FCameraTest, BlendCompletesAndTakesShortWayRound)
{
	ACameraTestTarget* From = SpawnTarget(FVector::ZeroVector, FRotator(0.0, 170.0, 0.0));
	ACameraTestTarget* To = SpawnTarget(FVector(0.0, 400.0, 0.0), FRotator(0.0, -170.0, 0.0));
	Camera->SetViewTarget(From);
	Camera->UpdateCamera(0.0f);

	int32 Completions = 0;
	// Counts the broadcasts, so the checks below can tell one completion per blend from one per
	// frame.
	Camera->OnBlendComplete().AddLambda([&Completions]() { ++Completions; });

	FViewTargetTransitionParams Params;
	Params.BlendTime = 0.5f;
	Params.BlendFunction = VTBlend_Linear;
	Camera->SetViewTarget(To, Params);

	Camera->UpdateCamera(0.25f);
	EXPECT_NEAR(Camera->GetCameraLocation().Y, 200.0, 1e-3);
	// Halfway from 170 to -170 the short way is 180, not 0.
	EXPECT_TRUE(Camera->GetCameraRotation().Equals(FRotator(0.0, 180.0, 0.0), 1e-3)) << *Camera->GetCameraRotation().ToString();
	EXPECT_EQ(Completions, 0);

	// The two steps of 0.25 add up to exactly 0.5, the whole blend time, so this update is the one
	// that finishes the blend.
	Camera->UpdateCamera(0.25f);
	EXPECT_FALSE(Camera->IsBlendingViewTarget());
	EXPECT_EQ(Completions, 1);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(0.0, 400.0, 0.0)));

	// Later frames follow the new target alone.
	To->SetActorLocation(FVector(0.0, 500.0, 0.0));
	Camera->UpdateCamera(0.1f);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(0.0, 500.0, 0.0)));
	EXPECT_EQ(Completions, 1);
}

TEST_F(FCameraTest, LockedOutgoingViewStaysWhereItWas)
{
	for (const bool bLock : {false, true})
	{
		// Each pass spawns a new pair, because the outgoing actor of the previous pass has been
		// moved away from the origin.
		ACameraTestTarget* From = SpawnTarget(FVector::ZeroVector);
		ACameraTestTarget* To = SpawnTarget(FVector(1000.0, 0.0, 0.0));
		Camera->SetViewTarget(From);
		// Two frames, so last frame's view (where a blend starts from) is this target's.
		World.Step(2);

		FViewTargetTransitionParams Params;
		Params.BlendTime = 1.0f;
		Params.BlendFunction = VTBlend_Linear;
		Params.bLockOutgoing = bLock;
		Camera->SetViewTarget(To, Params);

		// The outgoing target walks away during the blend.
		From->SetActorLocation(FVector(0.0, 0.0, 400.0));
		Camera->UpdateCamera(0.5f);
		EXPECT_NEAR(Camera->GetCameraLocation().X, 500.0, 1e-3);
		// The blend is half done. An unlocked outgoing view follows its actor up to Z 400 and
		// contributes half of that, 200; a locked one still counts as Z 0. X is 500 in both cases
		// because the incoming target does not move.
		EXPECT_NEAR(Camera->GetCameraLocation().Z, bLock ? 0.0 : 200.0, 1e-3) << "locked outgoing " << bLock;
	}
}

TEST_F(FCameraTest, DestroyedViewTargetFallsBackToOwner)
{
	ACameraTestTarget* Target = SpawnTarget(FVector(50.0, 0.0, 0.0));
	Camera->SetViewTarget(Target);
	Camera->UpdateCamera(0.0f);
	ASSERT_EQ(Camera->GetViewTarget(), Target);

	Target->Destroy();
	// The replacement is checked after an update, since that is when the manager gets to deal with
	// the destroyed target.
	Camera->UpdateCamera(0.0f);
	// The fallback is the controller's pawn if it has one, otherwise the controller itself. The
	// casts give both branches of the conditional a common type.
	AActor* Expected = PC->GetPawn() ? static_cast<AActor*>(PC->GetPawn()) : static_cast<AActor*>(PC);
	EXPECT_EQ(Camera->GetViewTarget(), Expected);
}

TEST_F(FCameraTest, ModifiersRunInPriorityOrderNewestFirstWithinPriority)
{
	AddModifier(UCameraTestModifier::StaticClass(), TEXT("Late"), 200);
	AddModifier(UCameraTestModifier::StaticClass(), TEXT("First127"), 127);
	AddModifier(UCameraTestModifier::StaticClass(), TEXT("Early"), 10);
	AddModifier(UCameraTestModifier::StaticClass(), TEXT("Second127"), 127);

	// Lower numbers run first, and a newcomer goes ahead of those already listed at its priority.
	// That puts Second127 before First127 although it was added last.
	const TArray<FString> Expected = {TEXT("Early"), TEXT("Second127"), TEXT("First127"), TEXT("Late")};

	FRotator ViewRotation = FRotator::ZeroRotator;
	FRotator DeltaRotation(0.0, 10.0, 0.0);
	// This call produces the "Rotation:" entries and UpdateCamera further down the "View:"
	// entries. Both are compared with one expected order because both passes walk the same list.
	Camera->ProcessViewRotation(0.016f, ViewRotation, DeltaRotation);
	EXPECT_EQ(LoggedPass(TEXT("Rotation")), Expected);

	Camera->UpdateCamera(0.016f);
	EXPECT_EQ(LoggedPass(TEXT("View")), Expected);
}

TEST_F(FCameraTest, ModifierEndingThePassStopsTheRest)
{
	UCameraTestModifier* First = AddModifier(UCameraTestModifier::StaticClass(), TEXT("First"), 1);
	AddModifier(UCameraTestModifier::StaticClass(), TEXT("Second"), 2);
	// Unlike Priority, this flag is read while a pass runs, so it can be set after the modifier
	// has joined the list.
	First->bEndPass = true;

	FRotator ViewRotation = FRotator::ZeroRotator;
	FRotator DeltaRotation = FRotator::ZeroRotator;
	Camera->ProcessViewRotation(0.016f, ViewRotation, DeltaRotation);
	Camera->UpdateCamera(0.016f);
	EXPECT_EQ(LoggedPass(TEXT("Rotation")), TArray<FString>({TEXT("First")}));
	EXPECT_EQ(LoggedPass(TEXT("View")), TArray<FString>({TEXT("First")}));
}

TEST_F(FCameraTest, ExclusiveModifierHoldsItsPriority)
{
	UCameraTestModifier* Exclusive = NewObject<UCameraTestModifier>(Camera);
	Exclusive->Priority = 40;
	Exclusive->bExclusive = true;
	ASSERT_TRUE(Camera->AddCameraModifierToList(Exclusive));
	EXPECT_FALSE(Camera->AddCameraModifierToList(Exclusive)) << "already listed";

	// A different object with the same priority, so this refusal comes from the exclusive slot and
	// not from the object being listed already.
	UCameraTestModifier* SamePriority = NewObject<UCameraTestModifier>(Camera);
	SamePriority->Priority = 40;
	SamePriority->bExclusive = true;
	EXPECT_FALSE(Camera->AddCameraModifierToList(SamePriority));
	// Priority 41 is still free: an exclusive modifier blocks its own number, not its neighbours.
	EXPECT_NE(AddModifier(UCameraTestModifier::StaticClass(), TEXT("Other"), 41), nullptr);
}

TEST_F(FCameraTest, FindDisableAndRemoveModifiers)
{
	UCameraTestModifier* Base = Cast<UCameraTestModifier>(Camera->AddNewCameraModifier(UCameraTestModifier::StaticClass()));
	ASSERT_NE(Base, nullptr);
	EXPECT_EQ(Base->CameraOwner, Camera);
	Base->Label = TEXT("Base");

	// The search matches the class exactly.
	EXPECT_EQ(Camera->FindCameraModifierByClass(UCameraTestModifier::StaticClass()), Base);
	// Only a modifier of the parent class is listed so far, and a search for the subclass must not
	// return it.
	EXPECT_EQ(Camera->FindCameraModifierByClass(UCameraTestOtherModifier::StaticClass()), nullptr);
	UCameraModifier* Other = Camera->AddNewCameraModifier(UCameraTestOtherModifier::StaticClass());
	// AddNewCameraModifier creates the object itself, so the label can only be given afterwards.
	Cast<UCameraTestModifier>(Other)->Label = TEXT("Other");
	EXPECT_EQ(Camera->FindCameraModifierByClass(UCameraTestOtherModifier::StaticClass()), Other);

	// True asks for an immediate stop with no blend out, so the very next passes already leave
	// this modifier out.
	Base->DisableModifier(true);
	FRotator ViewRotation = FRotator::ZeroRotator;
	FRotator DeltaRotation = FRotator::ZeroRotator;
	Camera->ProcessViewRotation(0.016f, ViewRotation, DeltaRotation);
	Camera->UpdateCamera(0.016f);
	EXPECT_EQ(LoggedPass(TEXT("Rotation")), TArray<FString>({TEXT("Other")}));
	EXPECT_EQ(LoggedPass(TEXT("View")), TArray<FString>({TEXT("Other")}));

	// With Base running again, the last check shows that the view pass still works and that only
	// the removed modifier is gone from it.
	Base->EnableModifier();
	EXPECT_TRUE(Camera->RemoveCameraModifier(Other));
	EXPECT_FALSE(Camera->RemoveCameraModifier(Other));
	// The log still holds "View:Other" from the update above, which would spoil the comparison
	// below.
	UCameraTestModifier::Log().Reset();
	Camera->UpdateCamera(0.016f);
	EXPECT_EQ(LoggedPass(TEXT("View")), TArray<FString>({TEXT("Base")}));
}

TEST_F(FCameraTest, DisableBlendsOutBeforeTurningOff)
{
	ACameraTestTarget* Target = SpawnTarget(FVector::ZeroVector);
	Camera->SetViewTarget(Target);

	UCameraTestModifier* Modifier = AddModifier(UCameraTestModifier::StaticClass(), TEXT("Push"), 1);
	// The offset is multiplied by the modifier's alpha, so with a blend-out time of 1 second the
	// camera's height shows directly how far the fade has come.
	Modifier->AlphaOutTime = 1.0f;
	Modifier->LocationOffset = FVector(0.0, 0.0, 100.0);
	Camera->UpdateCamera(0.1f);
	EXPECT_NEAR(Camera->GetCameraLocation().Z, 100.0, 1e-3);

	Modifier->DisableModifier();
	// Disabling without the immediate flag only starts the fade; the modifier stays enabled until
	// its alpha has run out.
	EXPECT_TRUE(Modifier->IsPendingDisable());
	EXPECT_FALSE(Modifier->IsDisabled());
	Camera->UpdateCamera(0.5f);
	// Half of the one-second blend out has passed, so alpha is 0.5 and the offset of 100 counts as
	// 50.
	EXPECT_NEAR(Camera->GetCameraLocation().Z, 50.0, 1e-3);

	Camera->UpdateCamera(0.5f);
	EXPECT_TRUE(Modifier->IsDisabled());
	EXPECT_NEAR(Camera->GetCameraLocation().Z, 0.0, 1e-3);
}

TEST_F(FCameraTest, CameraActorsSkipModifiersUnlessAskedFor)
{
	ACameraActor* CameraActor = World.Spawn<ACameraActor>(ACameraActor::StaticClass(), FTransform(FVector(0.0, 0.0, 300.0)));
	ASSERT_NE(CameraActor, nullptr);
	UCameraTestModifier* Modifier = AddModifier(UCameraTestModifier::StaticClass(), TEXT("Push"), 1);
	Modifier->LocationOffset = FVector(10.0, 0.0, 0.0);

	Camera->SetViewTarget(CameraActor);
	Camera->UpdateCamera(0.1f);
	// The modifier's X offset of 10 is absent, so the view is exactly the camera actor's own
	// position.
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(0.0, 0.0, 300.0)));

	Camera->bAlwaysApplyModifiers = true;
	Camera->UpdateCamera(0.1f);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(10.0, 0.0, 300.0)));
}

TEST_F(FCameraTest, ShakeOffsetScalesWithScale)
{
	ACameraTestTarget* Target = SpawnTarget(FVector::ZeroVector);
	Camera->SetViewTarget(Target);

	// Scale 0 starts nothing.
	EXPECT_EQ(Camera->StartCameraShake(UCameraTestShake::StaticClass(), 0.0f), nullptr);
	EXPECT_EQ(Camera->StartCameraShake(nullptr, 1.0f), nullptr);

	UCameraShakeBase* Shake = Camera->StartCameraShake(UCameraTestShake::StaticClass(), 0.5f);
	ASSERT_NE(Shake, nullptr);
	Camera->UpdateCamera(0.25f);
	// The shake has no blend in and starts at phase 0, so after 0.25 s the pitch is 0.5 * 10 *
	// sin(0.5), about 2.40 degrees.
	const double Expected = 0.5 * 10.0 * FMath::Sin(2.0 * 0.25);
	// Normalizing maps the angle into -180 to 180, so a small negative pitch stored as nearly 360
	// still compares correctly.
	EXPECT_NEAR(FRotator::NormalizeAxis(Camera->GetCameraRotation().Pitch), Expected, 1e-3);

	// Two shakes add up.
	Camera->StartCameraShake(UCameraTestShake::StaticClass(), 1.0f);
	Camera->UpdateCamera(0.25f);
	// The shakes keep separate clocks: the first is now 0.5 s old and the second 0.25 s. That
	// gives about 4.21 + 4.79 = 9.00 degrees.
	const double Both = 0.5 * 10.0 * FMath::Sin(2.0 * 0.5) + 10.0 * FMath::Sin(2.0 * 0.25);
	EXPECT_NEAR(FRotator::NormalizeAxis(Camera->GetCameraRotation().Pitch), Both, 1e-3);

	// A shake added straight to the modifier with scale 0 plays without effect.
	Camera->StopAllCameraShakes(true);
	// StartCameraShake refuses scale 0, so the silent shake has to be added through the modifier.
	// The earlier shakes were stopped at once so that they add no pitch here.
	UCameraShakeBase* Silent = Camera->CachedCameraShakeMod->AddCameraShake(UCameraTestShake::StaticClass(), FAddCameraShakeParams(0.0f));
	ASSERT_NE(Silent, nullptr);
	Camera->UpdateCamera(0.25f);
	EXPECT_NEAR(FRotator::NormalizeAxis(Camera->GetCameraRotation().Pitch), 0.0, 1e-6);
}

TEST_F(FCameraTest, ShakeEndsAfterItsDurationAndStopsOnRequest)
{
	ACameraTestTarget* Target = SpawnTarget(FVector::ZeroVector);
	Camera->SetViewTarget(Target);
	UCameraModifier_CameraShake* ShakeModifier = Camera->CachedCameraShakeMod;
	ASSERT_NE(ShakeModifier, nullptr);
	TArray<FActiveCameraShakeInfo> Active;

	Camera->StartCameraShake(UCameraTestShake::StaticClass());
	Camera->UpdateCamera(0.6f);
	ShakeModifier->GetActiveCameraShakes(Active);
	EXPECT_EQ(Active.Num(), 1);
	// The total is now 1.2 s, past the shake's duration of 1 second.
	Camera->UpdateCamera(0.6f);
	// The expected count drops from 1 to 0 with no reset in between, so this call has to refill
	// the array and not append to it.
	ShakeModifier->GetActiveCameraShakes(Active);
	EXPECT_EQ(Active.Num(), 0);
	EXPECT_NEAR(FRotator::NormalizeAxis(Camera->GetCameraRotation().Pitch), 0.0, 1e-6);

	// Stopping with blend out fades it over its blend-out time; immediately removes it at once.
	UCameraShakeBase* Blended = Camera->StartCameraShake(UCameraTestBlendedShake::StaticClass());
	Camera->UpdateCamera(0.25f);
	Camera->StopCameraShake(Blended, false);
	Camera->UpdateCamera(0.25f);
	// The wave runs on while it fades. It is 0.5 s old, and 0.25 s of the 0.5 s blend out has
	// passed, which leaves a weight of 0.5: 0.5 * 10 * sin(1), about 4.21 degrees.
	EXPECT_NEAR(FRotator::NormalizeAxis(Camera->GetCameraRotation().Pitch), 0.5 * 10.0 * FMath::Sin(2.0 * 0.5), 1e-3);
	ShakeModifier->GetActiveCameraShakes(Active);
	EXPECT_EQ(Active.Num(), 1);
	// The fade has now had 0.55 s, more than its 0.5 s. The shake's whole age is 0.8 s, so it is
	// the blend out that ends it and not the one-second duration.
	Camera->UpdateCamera(0.3f);
	ShakeModifier->GetActiveCameraShakes(Active);
	EXPECT_EQ(Active.Num(), 0);

	UCameraShakeBase* Immediate = Camera->StartCameraShake(UCameraTestShake::StaticClass());
	Camera->StopCameraShake(Immediate, true);
	// No update runs between the stop and this check, so the removal must happen inside the stop
	// call.
	ShakeModifier->GetActiveCameraShakes(Active);
	EXPECT_EQ(Active.Num(), 0);
}

TEST_F(FCameraTest, SingleInstanceShakeRestartsAndClassStopIncludesSubclasses)
{
	UCameraModifier_CameraShake* ShakeModifier = Camera->CachedCameraShakeMod;
	UCameraShakeBase* First = Camera->StartCameraShake(UCameraTestBlendedShake::StaticClass());
	// Letting time pass first gives the check for zero elapsed time its meaning: the second start
	// has to rewind the running shake.
	Camera->UpdateCamera(0.3f);
	UCameraShakeBase* Again = Camera->StartCameraShake(UCameraTestBlendedShake::StaticClass(), 2.0f);
	EXPECT_EQ(First, Again);
	EXPECT_FLOAT_EQ(Again->ShakeScale, 2.0f);
	EXPECT_FLOAT_EQ(Again->GetElapsedTime(), 0.0f);

	Camera->StartCameraShake(UCameraTestShake::StaticClass());
	TArray<FActiveCameraShakeInfo> Active;
	ShakeModifier->GetActiveCameraShakes(Active);
	// The restarted shake still counts once; the plain shake is a second entry.
	ASSERT_EQ(Active.Num(), 2);

	// The base class covers its subclass too.
	Camera->StopAllInstancesOfCameraShake(UCameraTestShake::StaticClass(), true);
	ShakeModifier->GetActiveCameraShakes(Active);
	EXPECT_EQ(Active.Num(), 0);
}

TEST_F(FCameraTest, TimedFadeAdvancesAndEndsOrHolds)
{
	for (const bool bHold : {false, true})
	{
		Camera->StartCameraFade(0.0f, 1.0f, 2.0f, FLinearColor::Black, false, bHold);
		EXPECT_TRUE(Camera->bEnableFading);
		Camera->UpdateCamera(0.5f);
		// The fade lasts 2 seconds, so 0.5 s gives 0.25 and 1 s gives 0.5. The third update brings
		// the total to 2.5 s, where the amount stops at 1.
		EXPECT_NEAR(Camera->FadeAmount, 0.25f, 1e-5);
		Camera->UpdateCamera(0.5f);
		EXPECT_NEAR(Camera->FadeAmount, 0.5f, 1e-5);
		Camera->UpdateCamera(1.5f);
		EXPECT_NEAR(Camera->FadeAmount, 1.0f, 1e-5);
		// At the end the hold flag decides whether fading stays enabled. The amount remains 1
		// either way, so code that reads it has to look at bEnableFading as well.
		EXPECT_EQ(bool(Camera->bEnableFading), bHold) << "hold " << bHold;
		Camera->UpdateCamera(1.0f);
		EXPECT_NEAR(Camera->FadeAmount, 1.0f, 1e-5);
		Camera->StopCameraFade();
		EXPECT_FALSE(Camera->bEnableFading);
	}

	// Fading back in works the same way down.
	Camera->StartCameraFade(1.0f, 0.0f, 1.0f, FLinearColor::White);
	Camera->UpdateCamera(0.25f);
	EXPECT_NEAR(Camera->FadeAmount, 0.75f, 1e-5);
	EXPECT_EQ(Camera->FadeColor, FLinearColor::White);
}

TEST_F(FCameraTest, ManualFadeHoldsAndStopTurnsItOff)
{
	Camera->SetManualCameraFade(0.3f, FLinearColor::Black, false);
	// These frames add up to 2.5 s, in which a timed fade would have moved; a manual one has no
	// clock and keeps its amount.
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		Camera->UpdateCamera(0.5f);
	}
	EXPECT_TRUE(Camera->bEnableFading);
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.3f);

	Camera->StopCameraFade();
	EXPECT_FALSE(Camera->bEnableFading);
	// Stopping clears the flag and leaves the last amount in place.
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 0.3f);
}

TEST_F(FCameraTest, FadeWithAudioDrivesTheVolumeHook)
{
	TArray<float> Volumes;
	FGameplayStaticsMediaHooks::Get().SetTransientPrimaryVolume = [&Volumes](UWorld*, float Volume) { Volumes.Add(Volume); };

	Camera->StartCameraFade(0.0f, 1.0f, 1.0f, FLinearColor::Black, true, false);
	Camera->UpdateCamera(0.25f);
	Camera->UpdateCamera(1.0f);
	ASSERT_GE(Volumes.Num(), 2);
	// The volume is what the fade leaves over: 1 - 0.25 = 0.75.
	EXPECT_NEAR(Volumes[0], 0.75f, 1e-5);
	// The finished fade restores full volume.
	EXPECT_FLOAT_EQ(Volumes.Last(), 1.0f);
}

TEST_F(FCameraTest, ViewRotationIsLimitedAfterModifiers)
{
	struct FCase
	{
		double StartPitch;
		double DeltaPitch;
		float PitchMin;
		float PitchMax;
		double ExpectedPitch;
	};
	// The resulting pitch is reported in 0 to 360, so a limit of -89.9 reads as 270.1 and -45 as
	// 315. Starting at 350 means -10; taking off 30 gives -40, which is inside the limit of -45
	// and reads as 320.
	const FCase Cases[] = {
		{0.0, 30.0, -89.9f, 89.9f, 30.0},
		{0.0, 120.0, -89.9f, 89.9f, 89.9},
		{0.0, -120.0, -89.9f, 89.9f, 360.0 - 89.9},
		{0.0, -60.0, -45.0f, 89.9f, 315.0},
		{350.0, -30.0, -45.0f, 60.0f, 320.0},
		{10.0, 70.0, -45.0f, 60.0f, 60.0},
	};
	for (const FCase& Case : Cases)
	{
		Camera->ViewPitchMin = Case.PitchMin;
		Camera->ViewPitchMax = Case.PitchMax;
		FRotator ViewRotation(Case.StartPitch, 0.0, 0.0);
		FRotator Delta(Case.DeltaPitch, 0.0, 0.0);
		Camera->ProcessViewRotation(0.016f, ViewRotation, Delta);
		EXPECT_NEAR(ViewRotation.Pitch, Case.ExpectedPitch, 1e-3) << Case.StartPitch << " + " << Case.DeltaPitch;
		// The delta is used up by the call, also when a limit cut part of it off.
		EXPECT_TRUE(Delta.IsZero());
	}

	// A modifier that halves the input acts before the limits.
	Camera->ViewPitchMin = -89.9f;
	Camera->ViewPitchMax = 89.9f;
	// Joins after the table has run, since it would halve the input of those cases too.
	UCameraTestModifier* Half = AddModifier(UCameraTestModifier::StaticClass(), TEXT("Half"), 1);
	Half->DeltaRotScale = 0.5f;
	FRotator ViewRotation = FRotator::ZeroRotator;
	FRotator Delta(100.0, 40.0, 0.0);
	Camera->ProcessViewRotation(0.016f, ViewRotation, Delta);
	// Halving first turns 100 into 50, which is inside the limit. Limiting first would have cut
	// the 100 to 89.9 and given a different pitch.
	EXPECT_NEAR(ViewRotation.Pitch, 50.0, 1e-3);
	EXPECT_NEAR(ViewRotation.Yaw, 20.0, 1e-3);
}

TEST_F(FCameraTest, PlayerControllerDrivesTheCameraEveryFrame)
{
	ACameraTestTarget* Target = SpawnTarget(FVector(300.0, 0.0, 0.0));
	PC->SetViewTargetWithBlend(Target, 0.0f);
	EXPECT_EQ(Camera->GetViewTarget(), Target);

	// The frame is driven by the world here and not by a direct UpdateCamera call, which covers
	// the path from the controller to its camera manager.
	World.Step(1);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(300.0, 0.0, 0.0)));
	Target->SetActorLocation(FVector(300.0, 50.0, 0.0));
	World.Step(1);
	EXPECT_TRUE(Camera->GetCameraLocation().Equals(FVector(300.0, 50.0, 0.0)));
}

// The steps of the update run apart: the screen fade alone leaves the audio until it ends, and the
// view-target step gives the frame's view without caching it.
TEST_F(FCameraTest, UpdateStepsRunApart)
{
	// A separate manager is spawned because its class makes the single update steps callable;
	// InitializeFor then ties it to the controller.
	ACameraTestStepsManager* Steps = World.Spawn<ACameraTestStepsManager>();
	ASSERT_NE(Steps, nullptr);
	Steps->InitializeFor(PC);
	TArray<float> Volumes;
	FGameplayStaticsMediaHooks::Get().SetTransientPrimaryVolume = [&Volumes](UWorld*, float Volume) { Volumes.Add(Volume); };

	Steps->StartCameraFade(0.0f, 1.0f, 1.0f, FLinearColor::Black, true, false);
	Steps->UpdateScreenFade(0.25f);
	EXPECT_FLOAT_EQ(Steps->FadeAmount, 0.25f);
	// The same fade run through UpdateCamera reports a volume of 0.75 at this point; the screen
	// step by itself moves the amount and leaves the volume alone.
	EXPECT_TRUE(Volumes.IsEmpty());
	Steps->UpdateScreenFade(1.0f);
	EXPECT_FALSE(Steps->bEnableFading);
	EXPECT_EQ(Volumes, TArray<float>{1.0f}) << "ending the fade restores the volume";

	// Read before the target changes, so the last check can show that computing the new view left
	// the cached one as it was.
	const FVector CachedLocation = Steps->GetCameraLocation();
	Steps->SetViewTarget(SpawnTarget(FVector(0.0, 500.0, 0.0)));
	const FMinimalViewInfo View = Steps->UpdateViewTargets(0.1f);
	EXPECT_TRUE(View.Location.Equals(FVector(0.0, 500.0, 0.0)));
	EXPECT_TRUE(Steps->GetCameraLocation().Equals(CachedLocation));
}
}
