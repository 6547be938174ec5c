// The look-at's body turns: the rotate-in-place tables and montages, the step and focus paths,
// the external rotation, the threshold rules, the turn while walking, the body turn without
// offset and the head-animation compensation.

#include "LookAtTestFixture.h"

#include "AIController.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/AI/LookAtWithGunnerComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
// Four half-second montages, one for each quarter and half turn, shared by the tests below so that
// they can be compared by pointer.
struct FTurnMontages
{
	UAnimMontage* Left180 = nullptr;
	UAnimMontage* Left90 = nullptr;
	UAnimMontage* Right90 = nullptr;
	UAnimMontage* Right180 = nullptr;

	static const FTurnMontages& Get()
	{
		// A function-local static: the montages are built on the first call, and each later call
		// returns the same four pointers.
		static FTurnMontages Made = [] {
			FTurnMontages M;
			M.Left180 = LookAtTestBody::Montage(0.5f, TEXT("AM_LookAtTest_L180"));
			M.Left90 = LookAtTestBody::Montage(0.5f, TEXT("AM_LookAtTest_L90"));
			M.Right90 = LookAtTestBody::Montage(0.5f, TEXT("AM_LookAtTest_R90"));
			M.Right180 = LookAtTestBody::Montage(0.5f, TEXT("AM_LookAtTest_R180"));
			return M;
		}();
		return Made;
	}

	TArray<FRotAnimDescription> List() const
	{
		// The entries are mixed in side and size on purpose of the check: the tests read the
		// angles back as {-90, -180} and {90, 180}, which holds only if the component sorts each
		// side by size.
		return {{Right90, 90}, {Left180, -180}, {Right180, 180}, {Left90, -90}};
	}
};
}

class FLookAtRotationTest : public FLookAtTest
{
protected:
	// A character that turns only by montage, with the ±90 and ±180 table.
	ALookAtTestCharacter* SpawnTurner(const FVector& Location = FVector(0.0, 0.0, 100.0))
	{
		ALookAtTestCharacter* Pawn = SpawnCharacter(Location);
		Pawn->LookAt->bOnlyRotationInPlace = true;
		// Setting the table and preparing it are two calls. The prepare call takes the component's
		// own Rotations, so the table has to be set first.
		Pawn->LookAt->SetRotationAnimations(FTurnMontages::Get().List());
		Pawn->LookAt->PrepareRotationAnimations(Pawn->LookAt->Rotations);
		return Pawn;
	}

	// Makes a listener for the component's delegates. The fixture is not a UObject, so its
	// pointers do not keep the recorder alive; rooting it stops garbage collection from taking it
	// in the middle of a test.
	UTargetChangeRecorder* Recorder()
	{
		UTargetChangeRecorder* Made = NewObject<UTargetChangeRecorder>();
		Made->AddToRoot();
		Recorders.Add(Made);
		return Made;
	}

	void TearDown() override
	{
		// googletest runs TearDown after a failed ASSERT too, so the roots are released on each
		// way out of a test. This comes before the base class destroys the world.
		for (UTargetChangeRecorder* Made : Recorders)
		{
			Made->RemoveFromRoot();
		}
		FLookAtTest::TearDown();
	}

	TArray<UTargetChangeRecorder*> Recorders;
};

// The angle moves on to the next entry once the yaw passes the entry plus its tolerance. On the
// right the border is 90 + 76 = 166, so 165 still plays the 90 montage and 170 plays the 180 one.
// On the left it is -90 - 63 = -153, so -120 plays -90 and -160 plays -180. The yaws -60 and 80
// lie inside the default window and start no montage.
TEST_F(FLookAtRotationTest, TheMontageIsChosenByAngleWithTheTolerances)
{
	const FTurnMontages& M = FTurnMontages::Get();
	struct FCase
	{
		double Yaw;
		UAnimMontage* Expected;
		// What is left for the head is the asked yaw minus the montage's angle: 165 - 90 = 75, and
		// 170 - 180 = -10, where the body turns too far and the head looks back. Without a montage
		// the whole yaw stays.
		double DesiredYawAfter;
	};
	// Tolerances 76 (right) and 63 (left) with the default limits.
	const FCase Cases[] = {
		{100.0, M.Right90, 10.0},
		{165.0, M.Right90, 75.0},
		{170.0, M.Right180, -10.0},
		{-120.0, M.Left90, -30.0},
		{-160.0, M.Left180, 20.0},
		{-60.0, nullptr, -60.0},
		{80.0, nullptr, 80.0},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Yaw);
		// A fresh pawn for each case, 1000 units from the last, so no montage or aim carries over
		// and the capsules do not overlap.
		ALookAtTestCharacter* Pawn = SpawnTurner(FVector(0.0, 1000.0 * Index++, 100.0));
		ULookAtComponent* LookAt = Pawn->LookAt;
		EXPECT_EQ(LookAt->GetRightAngleTolerance(), 76);
		EXPECT_EQ(LookAt->GetLeftAngleTolerance(), 63);
		EXPECT_EQ(LookAt->GetLeftRotationAngles(), (TArray<int32>{-90, -180}));
		EXPECT_EQ(LookAt->GetRightRotationAngles(), (TArray<int32>{90, 180}));
		LookAt->LookAtLocation(PointAtYaw(LookAt, Case.Yaw), true);
		EXPECT_EQ(LookAt->bDuringRotInPlaceAnim, Case.Expected != nullptr);
		EXPECT_TRUE(LookAt->bRotationSuccessful);
		// All four montages are checked, so a wrong choice fails and so does a second montage
		// playing beside the right one. With no expected montage, none may play.
		for (UAnimMontage* Montage : {M.Left180, M.Left90, M.Right90, M.Right180})
		{
			EXPECT_EQ(Anim(Pawn)->Montage_IsPlaying(Montage), Montage == Case.Expected) << *Montage->GetName();
		}
		EXPECT_NEAR(LookAt->DestAimOffset.Yaw, Case.DesiredYawAfter, 1e-3) << "the head keeps the rest of the turn";
		EXPECT_EQ(Cast<UAIMovementComponent>(Pawn->GetCharacterMovement())->bTurnUsingRootMotion, Case.Expected == nullptr) << "the montage turns the body";
	}
}

TEST_F(FLookAtRotationTest, AZeroAngleIsPlayedOnlyWhenNothingElseIs)
{
	UAnimMontage* Zero = LookAtTestBody::Montage(0.5f, TEXT("AM_LookAtTest_Zero"));
	const FTurnMontages& M = FTurnMontages::Get();
	ALookAtTestCharacter* Pawn = SpawnTurner();
	Pawn->LookAt->SetRotationAnimations({{Zero, 0}, {M.Left90, -90}, {M.Right90, 90}});
	Pawn->LookAt->PrepareRotationAnimations(Pawn->LookAt->Rotations);
	// The 0 entry is filed with the left angles and, being the smallest, stands first.
	EXPECT_EQ(Pawn->LookAt->GetLeftRotationAngles(), (TArray<int32>{0, -90}));
	// -40 falls to the 0 entry (-40 > 0 - 63).
	Pawn->LookAt->RotateInPlace(FRotator(0.0, -40.0, 0.0));
	EXPECT_TRUE(Anim(Pawn)->Montage_IsPlaying(M.Left90)) << "the 0 entry gives way to the largest";
	EXPECT_FALSE(Anim(Pawn)->Montage_IsPlaying(Zero));

	// A table holding only 0 on the left turns by the controller's focus.
	ALookAtTestCharacter* Lone = SpawnTurner(FVector(0.0, 1000.0, 100.0));
	Lone->LookAt->SetRotationAnimations({{Zero, 0}});
	Lone->LookAt->PrepareRotationAnimations(Lone->LookAt->Rotations);
	// Cleared beforehand, so that finding it true at the end shows that RotateInPlace took the
	// focus path.
	Lone->bUseControllerRotationYaw = false;
	Lone->LookAt->RotateInPlace(FRotator(0.0, -100.0, 0.0));
	EXPECT_FALSE(Anim(Lone)->Montage_IsPlaying(Zero));
	EXPECT_FALSE(Lone->LookAt->bDuringRotInPlaceAnim);
	EXPECT_TRUE(Lone->bUseControllerRotationYaw) << "the focus path";
}

TEST_F(FLookAtRotationTest, PendingMontagesAreCountedAndAnInterruptedEndAimsAgain)
{
	const FTurnMontages& M = FTurnMontages::Get();
	ALookAtTestCharacter* Pawn = SpawnTurner();
	ULookAtComponent* LookAt = Pawn->LookAt;
	UTargetChangeRecorder* Heard = Recorder();
	// Bound before the first look, so the recorded states hold each start and end from here on.
	LookAt->RotInPlaceAnimChangeDelegate.AddDynamic(Heard, &UTargetChangeRecorder::OnRotating);

	// Completed: the state ends and nothing is aimed again (the body did not really turn).
	LookAt->LookAtLocation(PointAtYaw(LookAt, 100.0), true);
	EXPECT_EQ(LookAt->GetPendingRotationMontages(), 1);
	// Longer than the 0.5 second montage, so it has ended by itself when the checks run.
	World->AdvanceSeconds(0.7);
	EXPECT_EQ(LookAt->GetPendingRotationMontages(), 0);
	EXPECT_FALSE(LookAt->bDuringRotInPlaceAnim);
	EXPECT_FALSE(Anim(Pawn)->Montage_IsPlaying(M.Right90));
	EXPECT_EQ(Heard->States, (TArray<bool>{true, false}));
	EXPECT_TRUE(Cast<UAIMovementComponent>(Pawn->GetCharacterMovement())->bTurnUsingRootMotion) << "turning given back";

	// Interrupted: the look runs again at once and starts the next turn.
	LookAt->LookAtLocation(PointAtYaw(LookAt, 100.0), true);
	ASSERT_TRUE(Anim(Pawn)->Montage_IsPlaying(M.Right90));
	// A blend-out time of zero cuts the montage short, which reports an interrupted end. The step
	// after it gives the component a tick to react.
	Anim(Pawn)->Montage_Stop(0.f, M.Right90);
	World->Step();
	EXPECT_EQ(LookAt->GetPendingRotationMontages(), 1);
	EXPECT_TRUE(LookAt->bDuringRotInPlaceAnim);
	EXPECT_TRUE(Anim(Pawn)->Montage_IsPlaying(M.Right90));
	// The first pair is the completed turn. Then come the second start, its interruption, and the
	// start of the turn that replaces it.
	EXPECT_EQ(Heard->States, (TArray<bool>{true, false, true, false, true}));
	// Lets the replacement turn finish, so the count below starts from zero again.
	World->AdvanceSeconds(0.7);

	// Another montage's end gives turning back but does not count.
	UAnimMontage* Other = LookAtTestBody::Montage(0.2f, TEXT("AM_LookAtTest_Other"), TEXT("UpperBodySlot"));
	// Called directly, so the turn starts whatever the look's own threshold test would say.
	LookAt->RotateInPlace(FRotator(0.0, 100.0, 0.0));
	ASSERT_EQ(LookAt->GetPendingRotationMontages(), 1);
	UAIMovementComponent* Movement = Cast<UAIMovementComponent>(Pawn->GetCharacterMovement());
	EXPECT_FALSE(Movement->bTurnUsingRootMotion);
	// The end handler is called by hand with a montage that was never played. The movement flag is
	// restored for it, but the count stays at 1 and the turn goes on, because the real turn
	// montage has not ended.
	LookAt->RotAnimationFinished(Other, false);
	EXPECT_TRUE(Movement->bTurnUsingRootMotion);
	EXPECT_EQ(LookAt->GetPendingRotationMontages(), 1);
	EXPECT_TRUE(LookAt->bDuringRotInPlaceAnim);
}

// A turn that cannot play must not leave the component waiting for an end that never comes. Each
// case expects the start and the end to be announced within the one call, with no montage pending.
TEST_F(FLookAtRotationTest, AMontageThatCannotPlayEndsTheTurnAtOnce)
{
	UAnimMontage* Empty = LookAtTestBody::Montage(0.f, TEXT("AM_LookAtTest_Empty"));
	struct FCase
	{
		const TCHAR* Name;
		bool bAnimInstance;
		UAnimMontage* Montage;
	};
	const FCase Cases[] = {
		{TEXT("zero length"), true, Empty},
		{TEXT("no animation instance"), false, FTurnMontages::Get().Right90},
		{TEXT("no montage in the table"), true, nullptr},
	};
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The flag is static and is read while the pawn is being spawned, so it is set before
		// SpawnTurner and put back straight after. TearDown resets it too.
		ALookAtTestCharacter::bGiveAnimInstance = Case.bAnimInstance;
		ALookAtTestCharacter* Pawn = SpawnTurner(FVector(0.0, 1000.0 * Index++, 100.0));
		ALookAtTestCharacter::bGiveAnimInstance = true;
		ULookAtComponent* LookAt = Pawn->LookAt;
		LookAt->SetRotationAnimations({{Case.Montage, 90}});
		UTargetChangeRecorder* Heard = Recorder();
		LookAt->RotInPlaceAnimChangeDelegate.AddDynamic(Heard, &UTargetChangeRecorder::OnRotating);
		LookAt->RotateInPlace(FRotator(0.0, 100.0, 0.0));
		EXPECT_EQ(LookAt->GetPendingRotationMontages(), 0);
		EXPECT_FALSE(LookAt->bDuringRotInPlaceAnim);
		// Listeners hear a matched pair even though nothing played, so one that switches something
		// on at the start also switches it off.
		EXPECT_EQ(Heard->States, (TArray<bool>{true, false}));
		EXPECT_TRUE(Cast<UAIMovementComponent>(Pawn->GetCharacterMovement())->bTurnUsingRootMotion);
		// The next request is not refused.
		LookAt->SetRotationAnimations(FTurnMontages::Get().List());
		LookAt->RotateInPlace(FRotator(0.0, 100.0, 0.0));
		// With an animation instance the good montage starts and keeps running, which adds one
		// state: 2 + 1 = 3. Without one the second attempt also starts and ends at once: 2 + 2 =
		// 4.
		EXPECT_EQ(Heard->States.Num(), Case.bAnimInstance ? 3 : 4);
	}
}

TEST_F(FLookAtRotationTest, WithoutMontagesTheBodyStepsOrTurnsByFocus)
{
	// Default settings: no montage; without a controller the step is skipped and the focus turns.
	ALookAtTestCharacter* Free = SpawnCharacter();
	Free->LookAt->SetRotationAnimations(FTurnMontages::Get().List());
	Free->bUseControllerRotationYaw = false;
	// Straight behind the pawn, far outside the default window, so a turn of the body is wanted.
	Free->LookAt->LookAtLocation(PointAtYaw(Free->LookAt, 180.0), true);
	EXPECT_FALSE(Free->LookAt->bDuringRotInPlaceAnim) << "only bOnlyRotationInPlace plays montages";
	EXPECT_TRUE(Free->bUseControllerRotationYaw);
	EXPECT_TRUE(Free->GetCharacterMovement()->bUseControllerDesiredRotation);

	// With an AI controller and nowhere to walk (no navigation), the failed step ends the attempt.
	ALookAtTestCharacter* Stuck = SpawnCharacter(FVector(0.0, 1000.0, 100.0));
	Stuck->bUseControllerRotationYaw = false;
	AAIController* Controller = World->Spawn<AAIController>();
	Controller->Possess(Stuck);
	Stuck->LookAt->LookAtLocation(PointAtYaw(Stuck->LookAt, 180.0), true);
	// The flag is still false: after a failed step the component does not fall through to the
	// focus turn, unlike the pawn without a controller above.
	EXPECT_FALSE(Stuck->bUseControllerRotationYaw);

	// Empty tables: the focus of the controller the AI component knows.
	ALookAtTestCharacter* Focused = SpawnTurner(FVector(0.0, 2000.0, 100.0));
	Focused->LookAt->SetRotationAnimations({});
	// The table and the prepared angles are both emptied, since SpawnTurner has already filled
	// them.
	Focused->LookAt->PrepareRotationAnimations({});
	AAIController* FocusController = World->Spawn<AAIController>();
	FocusController->Possess(Focused);
	Focused->AIComponent->SetCachedController(FocusController);
	Focused->LookAt->LookAtLocation(PointAtYaw(Focused->LookAt, 120.0), true);
	EXPECT_TRUE(Focused->bUseControllerRotationYaw);
	// The focal point is not the point looked at. It lies 100 units from the actor's location in
	// the wanted direction, while the look's point is 800 units from the eyes. The actor stands at
	// yaw 0, so the relative 120 is also the world yaw.
	const FVector Expected = Focused->GetActorLocation() + 100.0 * FRotator(0.0, 120.0, 0.0).Vector();
	EXPECT_TRUE(FocusController->GetFocalPoint().Equals(Expected, 1e-3)) << *FocusController->GetFocalPoint().ToString();

	// A look-at on something that is not an AI character builds no tables.
	ALookAtTestMountedGun* Gun = World->Spawn<ALookAtTestMountedGun>();
	Gun->LookAt->SetRotationAnimations(FTurnMontages::Get().List());
	Gun->LookAt->PrepareRotationAnimations(Gun->LookAt->Rotations);
	// The gun was given the same four entries as the turners, so the empty map comes from its
	// owner and not from an empty table.
	EXPECT_EQ(Gun->LookAt->GetRotationMontagesByAngle().Num(), 0);
}

TEST_F(FLookAtRotationTest, TheExternalRotationIsHeardAndEndedByEnableLookAt)
{
	ALookAtTestAlly* Ally = SpawnCharacter<ALookAtTestAlly>();
	ULookAtComponent* LookAt = Ally->LookAt;
	LookAt->bOnlyRotationInPlace = true;
	LookAt->bHandleRotationExternally = true;
	// The recorder hears the two dynamic delegates, which need a UObject with a reflected
	// function. The third is a native delegate, so a lambda can count its calls.
	UTargetChangeRecorder* Heard = Recorder();
	LookAt->OnStartExternalRotation.AddDynamic(Heard, &UTargetChangeRecorder::OnStartExternal);
	LookAt->OnEndExternalRotation.AddDynamic(Heard, &UTargetChangeRecorder::OnEndExternal);
	int32 NativeStarts = 0;
	LookAt->OnExternalRotationHandle.AddLambda([&NativeStarts](ULookAtComponent*, FRotator) { ++NativeStarts; });

	// The ally faces yaw 0, so the rotation handed to the listeners is the full 120. The component
	// only announces the turn here; no montage is started.
	LookAt->LookAtLocation(PointAtYaw(LookAt, 120.0), true);
	EXPECT_EQ(Heard->Starts, (TArray<ULookAtComponent*>{LookAt}));
	EXPECT_NEAR(Heard->StartRotation.Yaw, 120.0, 1e-3);
	EXPECT_EQ(NativeStarts, 1) << "the locomotion's native listener hears it too";
	EXPECT_TRUE(Ally->IsExternalRotationActive());
	EXPECT_TRUE(LookAt->IsExternalRotationInProgress());
	EXPECT_TRUE(LookAt->bCountAimOffsetInParentSpace);
	EXPECT_FALSE(LookAt->bDuringRotInPlaceAnim);
	// While it runs the window is +-0.1: every look keeps turning.
	EXPECT_EQ(LookAt->TestRotationInPlace(FRotator(0.0, 0.2, 0.0)), ERotationInPlaceTestResult::RightRotation);

	// The external turn has no end of its own in this test: it stays in progress until
	// EnableLookAt is called, which also announces the end.
	LookAt->EnableLookAt();
	EXPECT_EQ(Heard->Ends, (TArray<ULookAtComponent*>{LookAt}));
	EXPECT_FALSE(Ally->IsExternalRotationActive());
	EXPECT_FALSE(LookAt->IsExternalRotationInProgress());
	EXPECT_FALSE(LookAt->bCountAimOffsetInParentSpace) << "the saved setting is back";

	// Handing over a look-at's target remembers it; EnableLookAt looks at it again.
	LookAt->bHandleRotationExternally = false;
	ALookAtTestTarget* Target = SpawnTarget(PointAtYaw(LookAt, 30.0));
	LookAt->LookAt(Target);
	ASSERT_TRUE(LookAt->IsLookingAtSomething());
	// Called directly, the start is announced even though bHandleRotationExternally is now off,
	// which makes the second native call. The current target is moved aside, so the component
	// looks at nothing while others turn the body.
	LookAt->StartExternalRotationHandle(FRotator(0.0, 90.0, 0.0));
	EXPECT_FALSE(LookAt->IsLookingAtSomething());
	EXPECT_EQ(LookAt->GetRememberedTarget(), Target);
	EXPECT_EQ(NativeStarts, 2);
	LookAt->EnableLookAt();
	EXPECT_EQ(Heard->Ends.Num(), 2);
	EXPECT_EQ(LookAt->GetLookAtTarget(), Target);
	EXPECT_EQ(LookAt->GetRememberedTarget(), nullptr);
	// The target itself is back as soon as EnableLookAt returns. Whether the component is looking
	// is checked after a tick has run with that target.
	World->Step();
	EXPECT_TRUE(LookAt->IsLookingAtSomething());
}

// Checks the window that decides whether the body turns, first as a pure test of a given rotation,
// then through the call that reads the current aim.
TEST_F(FLookAtRotationTest, TheThresholdRulesDecideTheTurn)
{
	using R = ERotationInPlaceTestResult;
	struct FCase
	{
		ERotationInPlaceBehavior Behavior;
		float MinThreshold;
		float MaxThreshold;
		double Yaw;
		R Expected;
	};
	// In Default behaviour a threshold counts only if it has the right sign and is tighter than
	// the head's limit. A maximum of 30 turns at 31, but a maximum of 100 still turns at 86 and
	// not at 84, so the head's limit, between those two, takes over. A maximum of -5 and a minimum
	// of 10 have the wrong sign and also give way to the limit. FocusOnTarget turns beyond one
	// degree, with exactly 1.0 still inside, and OffsetOnly does not turn even at 170.
	const FCase Cases[] = {
		{ERotationInPlaceBehavior::Default, 0.f, 30.f, 31.0, R::RightRotation},
		{ERotationInPlaceBehavior::Default, 0.f, 30.f, 29.0, R::DoNotRotate},
		{ERotationInPlaceBehavior::Default, 0.f, 100.f, 86.0, R::RightRotation},
		{ERotationInPlaceBehavior::Default, 0.f, 100.f, 84.0, R::DoNotRotate},
		{ERotationInPlaceBehavior::Default, 0.f, -5.f, 84.0, R::DoNotRotate},
		{ERotationInPlaceBehavior::Default, -40.f, 0.f, -41.0, R::LeftRotation},
		{ERotationInPlaceBehavior::Default, -100.f, 0.f, -69.0, R::DoNotRotate},
		{ERotationInPlaceBehavior::Default, 10.f, 0.f, -71.0, R::LeftRotation},
		{ERotationInPlaceBehavior::FocusOnTarget, 0.f, 0.f, 1.0, R::DoNotRotate},
		{ERotationInPlaceBehavior::FocusOnTarget, 0.f, 0.f, 1.01, R::RightRotation},
		{ERotationInPlaceBehavior::FocusOnTarget, 0.f, 0.f, -1.01, R::LeftRotation},
		{ERotationInPlaceBehavior::OffsetOnly, 0.f, 0.f, 170.0, R::DoNotRotate},
	};
	// One pawn serves all the cases, because each case writes the behaviour and both thresholds
	// before it asks.
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("behaviour %d, thresholds %.0f/%.0f, yaw %.2f"), int32(Case.Behavior), Case.MinThreshold, Case.MaxThreshold, Case.Yaw));
		LookAt->RotationInPlaceBehavior = Case.Behavior;
		LookAt->ActorRotationMinThreshold = Case.MinThreshold;
		LookAt->ActorRotationMaxThreshold = Case.MaxThreshold;
		EXPECT_EQ(LookAt->TestRotationInPlace(FRotator(0.0, Case.Yaw, 0.0)), Case.Expected);
	}
	// The animation's test asks only while looking.
	LookAt->RotationInPlaceBehavior = ERotationInPlaceBehavior::Default;
	// Back to zero thresholds, which leave the window to the head's limits.
	LookAt->ActorRotationMinThreshold = LookAt->ActorRotationMaxThreshold = 0.f;
	EXPECT_EQ(LookAt->RunRotationInPlaceTest(), R::DoNotRotate);
	// With the body locked the look still records its aim, so the wanted left turn can be read
	// afterwards although nothing has turned.
	LookAt->bAllowActorRotation = false;
	LookAt->LookAtLocation(PointAtYaw(LookAt, -120.0), true);
	EXPECT_FALSE(LookAt->bRotationSuccessful) << "the body should have turned but may not";
	EXPECT_EQ(LookAt->RunRotationInPlaceTest(), R::LeftRotation);
}

TEST_F(FLookAtRotationTest, AWalkingPawnTurnsItselfTowardTheWindowEdge)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	UCharacterMovementComponent* Movement = Pawn->GetCharacterMovement();
	// With the movement tick off, a velocity written below stays as written and the pawn does not
	// travel. Walking is simulated by that value alone.
	Movement->SetComponentTickEnabled(false);
	// Switched on so that the test can see it taken away during the turn and given back
	// afterwards. Left on, it would pull the body back toward the walking direction.
	Movement->bOrientRotationToMovement = true;
	// Default limits: the walking window is -35 .. 42.5.
	LookAt->LookAtLocation(PointAtYaw(LookAt, 50.0), true);
	EXPECT_FALSE(LookAt->IsSimpleActorRotationActive()) << "standing still";
	Movement->Velocity = FVector(200.0, 0.0, 0.0);
	LookAt->LookAtLocation(PointAtYaw(LookAt, 40.0), true);
	EXPECT_FALSE(LookAt->IsSimpleActorRotationActive()) << "inside the window";
	LookAt->LookAtLocation(PointAtYaw(LookAt, 50.0), true);
	EXPECT_TRUE(LookAt->IsSimpleActorRotationActive());
	// The body turns only as far as it must: 50 - 42.5 = 7.5 from yaw 0, after which the point
	// sits on the edge of the window.
	EXPECT_NEAR(LookAt->GetMovingTargetYaw(), 7.5, 1e-3) << "the target ends at 42.5";
	EXPECT_FALSE(Movement->bOrientRotationToMovement);
	// The tick turns the actor; the target is then within the head's reach of the walking
	// direction, which ends the turn.
	World->Step();
	// Strict bounds on both sides: one tick has moved the body, but not the whole way.
	EXPECT_GT(Pawn->GetActorRotation().Yaw, 0.0);
	EXPECT_LT(Pawn->GetActorRotation().Yaw, 7.5);
	EXPECT_FALSE(LookAt->IsSimpleActorRotationActive());
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	// Left of the window: the lower edge.
	LookAt->StartSimpleActorRotation(FRotator(0.0, -50.0, 0.0));
	LookAt->DestAimOffset.Yaw = -50.0;
	LookAt->StartSimpleActorRotation(FRotator(0.0, -50.0, 0.0));
	// The same rule on the left, measured from the actor's present yaw, which is no longer 0: yaw
	// - 50 + 35 is yaw - 15. From a yaw of 1, for example, the target would be -14. Normalising
	// keeps the result within half a turn.
	EXPECT_NEAR(LookAt->GetMovingTargetYaw(), float(FRotator::NormalizeAxis(Pawn->GetActorRotation().Yaw - 50.0 + 35.0)), 1e-3);
	// Standing still ends it.
	ASSERT_TRUE(LookAt->IsSimpleActorRotationActive());
	Movement->Velocity = FVector::ZeroVector;
	World->Step();
	EXPECT_FALSE(LookAt->IsSimpleActorRotationActive());
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
	// So does a reset.
	Movement->Velocity = FVector(200.0, 0.0, 0.0);
	// PointAtYaw adds the body's own yaw, so this is 60 degrees off the body wherever it now
	// faces, and outside the window.
	LookAt->LookAtLocation(PointAtYaw(LookAt, 60.0), true);
	ASSERT_TRUE(LookAt->IsSimpleActorRotationActive());
	// The reset ends the turn within the call; no tick is needed, unlike the stop above.
	LookAt->ResetLookAt(true);
	EXPECT_FALSE(LookAt->IsSimpleActorRotationActive());
	EXPECT_TRUE(Movement->bOrientRotationToMovement);
}

TEST_F(FLookAtRotationTest, TheBodyTurnWithoutOffsetEndsFacingThePoint)
{
	ALookAtTestCharacter* Pawn = SpawnTurner();
	ULookAtComponent* LookAt = Pawn->LookAt;
	Pawn->GetCharacterMovement()->SetComponentTickEnabled(false);
	const FVector Point = PointAtYaw(LookAt, 100.0);
	// The result tells the side and not success: true is a right turn, and the left turn further
	// down returns false while it is under way.
	EXPECT_TRUE(LookAt->LookAtWithoutOffset(Point)) << "a right turn";
	EXPECT_TRUE(LookAt->bDuringRotInPlaceAnimWithoutOffset);
	EXPECT_TRUE(Anim(Pawn)->Montage_IsPlaying(FTurnMontages::Get().Right90));
	// Not facing yet: the window is +-0.1, so every look keeps turning.
	World->Step();
	EXPECT_TRUE(LookAt->bDuringRotInPlaceAnimWithoutOffset);
	EXPECT_EQ(LookAt->TestRotationInPlace(FRotator(0.0, 0.5, 0.0)), ERotationInPlaceTestResult::RightRotation);
	// The body stops turning short of the point: the turn ends there.
	World->Step();
	// The actor's yaw does not change in this test, so the second tick finds the same aim as the
	// first. Without this rule a turn that falls short would never end, because the narrow window
	// keeps asking for more.
	EXPECT_FALSE(LookAt->bDuringRotInPlaceAnimWithoutOffset) << "the aim did not change between two ticks";

	// Facing the point ends it as well.
	ALookAtTestCharacter* Facing = SpawnTurner(FVector(0.0, 1000.0, 100.0));
	Facing->GetCharacterMovement()->SetComponentTickEnabled(false);
	const FVector Ahead = PointAtYaw(Facing->LookAt, -100.0);
	EXPECT_FALSE(Facing->LookAt->LookAtWithoutOffset(Ahead));
	// Set by hand in place of the turn. One tick is enough now, since the body faces the point,
	// while the stalled turn above needed two.
	Facing->SetActorRotation(FRotator(0.0, -100.0, 0.0));
	World->Step();
	EXPECT_FALSE(Facing->LookAt->bDuringRotInPlaceAnimWithoutOffset);
}

TEST_F(FLookAtRotationTest, HeadCompensationRestartsWhileInterpolatingAndDecaysWhenBlendingOut)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	// The body is locked so that the 30 degrees stay in the head's offset, which gives the
	// compensation something to work on.
	LookAt->bAllowActorRotation = false;
	LookAt->bDrawDebugLookAtStuff = true;
	// The head's own rotation is read from the mesh.
	LookAt->bUseRenderOptimization = false;
	LookAt->LookAtLocation(PointAtYaw(LookAt, 30.0), true);
	// Arrived: the desired offset is the current one.
	LookAt->CurrentAimOffset = LookAt->DestAimOffset;
	const float Dt = 0.1f;
	// The test mesh's head does not move with the aim, so the whole offset reads as "animation".
	LookAt->GetAimOffsetConsideringHeadAnimation(Dt, false);
	// Y is the yaw part of the compensation, as the comparison with the returned yaw below shows.
	const double First = LookAt->GetHeadCompensation().Y;
	LookAt->GetAimOffsetConsideringHeadAnimation(Dt, false);
	const double Second = LookAt->GetHeadCompensation().Y;
	EXPECT_NE(First, 0.0);
	EXPECT_GT(FMath::Abs(Second), FMath::Abs(First)) << "it builds up while the aim stands";
	const FRotator Returned = LookAt->GetAimOffsetConsideringHeadAnimation(Dt, false);
	// What the caller gets is the current aim less the compensation gathered so far, this call's
	// share included.
	EXPECT_NEAR(Returned.Yaw, LookAt->CurrentAimOffset.Yaw - LookAt->GetHeadCompensation().Y, 1e-4);

	// Blending out: towards zero by twice the value times the rate each call.
	const double Before = LookAt->GetHeadCompensation().Y;
	LookAt->GetAimOffsetConsideringHeadAnimation(Dt, true);
	// Each call keeps the share 1 - 2 * Dt * speed. With Dt at 0.1, a speed of 2 would keep 0.6 of
	// the value.
	EXPECT_NEAR(LookAt->GetHeadCompensation().Y, Before * (1.0 - 2.0 * Dt * LookAt->MinAimInterpolationSpeed), 1e-4);

	// While the aim moves the compensation starts again from zero every call: it settles near one
	// step instead of building up.
	LookAt->CurrentAimOffset.Yaw -= 5.0;
	LookAt->SetLookAtPrecise(true);
	// Five calls are more than the two that took the standing aim past 5 degrees, so staying below
	// 3 shows that nothing is carried from call to call.
	for (int32 Call = 0; Call < 5; ++Call)
	{
		LookAt->GetAimOffsetConsideringHeadAnimation(Dt, false);
	}
	EXPECT_LT(FMath::Abs(LookAt->GetHeadCompensation().Y), 3.0);
	EXPECT_GT(FMath::Abs(Second), 5.0);
	// No aim at all: nothing to compensate.
	LookAt->ResetLookAt(false);
	EXPECT_TRUE(LookAt->GetAimOffsetConsideringHeadAnimation(Dt, false).IsZero());
}
