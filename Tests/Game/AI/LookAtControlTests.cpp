// The AI's look-at control on AI pawns with look-at components (and on pawns without any): requests
// reach the components of their control scheme, the fallback turn, the look-range tests and the
// flags written to every component; the AI movement's two turn-entry lookups; the heavy machines'
// own look-at controls.

#include "AIPawnFixture.h"

#include "AI/AILookAtControlComponent.h"
#include "AI/BaseAIController.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "GameFramework/DefaultPawn.h"
#include "UObject/Package.h"
#include "Enemies/FriendlyTurretLookAtControlComponent.h"
#include "Enemies/SkarnAerialController.h"
#include "Enemies/SkarnAerialLookAtControlComponent.h"
#include "Enemies/SkarnTank.h"
#include "Enemies/SkarnTankLookAtControlComponent.h"

namespace LookAtControlTestsPrivate
{
// Sends look requests through the look-at control of an AI controller and reads what arrived from
// the look-at components on its pawn. A request carries a control scheme that selects the
// components it reaches. Pawns without such components take a different route and are turned
// themselves. Tests call the control directly and step the world only where a kept place has to
// become the current look. The movement's turn lists and the heavy machines' own controls are
// checked on the same kind of pawns.
class FLookAtControlTest : public FAIPawnTest
{
protected:
	// A missing pawn, a pawn without a controller or one with another kind of controller gives
	// null, so tests assert the result before using it.
	UAILookAtControlComponent* ControlOf(APawn* Pawn) const
	{
		const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		return Controller ? Controller->AILookAtControlComponent.Get() : nullptr;
	}

	ULookAtComponent* AddLookAt(AActor* Owner, EGameplaySystemControlScheme Scheme)
	{
		// With the actor as outer the component joins the actor's owned components, which is how a
		// search of the pawn can find it. Registering it lets it tick, and a kept look needs that.
		ULookAtComponent* LookAt = NewObject<ULookAtComponent>(Owner);
		LookAt->RegisterComponent();
		LookAt->LookAtControlScheme = Scheme;
		return LookAt;
	}
};
} // namespace LookAtControlTestsPrivate

using namespace LookAtControlTestsPrivate;

TEST_F(FLookAtControlTest, RequestsReachTheLookAtsOfTheirSchemeAndNotDefinedReachesAll)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAILookAtControlComponent* Control = ControlOf(Pawn);
	ASSERT_NE(Control, nullptr);
	// The pawn's own look-at and the added one get different schemes, so each request can be told
	// by which of the two answers.
	Pawn->LookAt->LookAtControlScheme = EGameplaySystemControlScheme::AI;
	ULookAtComponent* Scripted = AddLookAt(Pawn, EGameplaySystemControlScheme::Scripts);
	const FVector Place(900.0, 300.0, 100.0);

	struct FCase
	{
		EGameplaySystemControlScheme Scheme;
		bool bMain;
		bool bScripted;
	};
	// Manual belongs to neither component, so it must reach none, while NotDefined acts as a
	// wildcard and not as a scheme of its own.
	const FCase Cases[] = {
		{EGameplaySystemControlScheme::AI, true, false},
		{EGameplaySystemControlScheme::Scripts, false, true},
		{EGameplaySystemControlScheme::Manual, false, false},
		{EGameplaySystemControlScheme::NotDefined, true, true},
	};
	for (const FCase& Case : Cases)
	{
		// NotDefined clears both components, so a look from the previous case cannot pass for an
		// answer to this one.
		Control->ResetLookAt(false, EGameplaySystemControlScheme::NotDefined);
		Control->LookAtLocation(Place, false, Case.Scheme);
		// A kept look at a place starts with the look-at's next tick.
		World->Step();
		EXPECT_EQ(Pawn->LookAt->IsLookingAtSomething(), Case.bMain) << int32(Case.Scheme);
		EXPECT_EQ(Scripted->IsLookingAtSomething(), Case.bScripted) << int32(Case.Scheme);
	}

	// A target, and a reset of one scheme only.
	Control->ResetLookAt(false, EGameplaySystemControlScheme::NotDefined);
	Control->LookAtTarget(GetPlayer(), EGameplaySystemControlScheme::NotDefined);
	EXPECT_EQ(Pawn->LookAt->GetLookAtTarget(), GetPlayer());
	EXPECT_TRUE(Control->HasLookAtTarget());
	// Both components hold the player after the request above, so a reset that ignored the scheme
	// would also clear the main one, checked next.
	Control->ResetLookAt(true, EGameplaySystemControlScheme::Scripts);
	EXPECT_EQ(Scripted->GetLookAtTarget(), nullptr);
	EXPECT_EQ(Pawn->LookAt->GetLookAtTarget(), GetPlayer());
	// Resetting the place looked at ends that look.
	Pawn->LookAt->LookAtLocation(Place, true);
	// No step was needed: with true as the second argument the place is current at once, unlike
	// the kept looks in the loop above.
	EXPECT_EQ(Pawn->LookAt->GetLookAtLocation(), Place);
	// The place is right but the scheme is not, so the main look-at must go on looking; only the
	// call with its own scheme, AI, ends the look.
	Control->ResetLookAtLocation(Place, EGameplaySystemControlScheme::Scripts);
	EXPECT_TRUE(Pawn->LookAt->IsLookingAtSomething()) << "another scheme's reset";
	Control->ResetLookAtLocation(Place, EGameplaySystemControlScheme::AI);
	EXPECT_FALSE(Pawn->LookAt->IsLookingAtSomething());

	// The flags go to every component whatever its scheme.
	Control->SetLookAtStopForced(true);
	Control->BlockRootMotionTurns(true);
	Control->SetSingleLookAtPrecision(true);
	Control->SetDuringRotInPlaceAnim(true);
	// Called after the four flags are set, so the checks below also hold that a change of target
	// clears none of them.
	Control->OnTargetChanged();
	for (const ULookAtComponent* Each : {Pawn->LookAt.Get(), Scripted})
	{
		EXPECT_TRUE(Each->bLookAtStopForced && Each->bRootMotionTurnsBlocked && Each->bSingleLookAtPrecision && Each->bDuringRotInPlaceAnim);
		EXPECT_TRUE(Each->IsLookAtPrecise());
	}
	// Deactivating resets every look.
	Control->Activate(true);
	// The control is activated first because deactivating an inactive component does nothing in
	// the engine.
	Control->Deactivate();
	EXPECT_FALSE(Control->HasLookAtTarget());
}

TEST_F(FLookAtControlTest, LookingWithoutOffsetLooksFarAlongTheDirectionUnlessTheMainLookAtIsBusy)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAILookAtControlComponent* Control = ControlOf(Pawn);
	ULookAtComponent* Main = UPawnFunctionLibrary::GetMainLookAtComponent(Pawn);
	ASSERT_EQ(Main, Pawn->LookAt.Get());
	const FVector From = Pawn->GetActorLocation();
	// The point is only 5 units away, but just its direction counts: (0, 5, 0) becomes (0, 1, 0)
	// and is drawn out to 10000 units from the pawn.
	Control->LookAtWithoutOffsetRequest(From + FVector(0.0, 5.0, 0.0), EGameplaySystemControlScheme::NotDefined);
	EXPECT_TRUE(Main->GetLookAtLocation().Equals(From + FVector(0.0, 10000.0, 0.0), 1e-3));
	// Busy: a look made it look and nothing reset it.
	Control->LookAtWithoutOffsetRequest(From + FVector(5.0, 0.0, 0.0), EGameplaySystemControlScheme::NotDefined);
	// The new request points along X, so a place still on Y shows that it was dropped and not
	// merged.
	EXPECT_TRUE(Main->GetLookAtLocation().Equals(From + FVector(0.0, 10000.0, 0.0), 1e-3));
	// Another scheme than the main look-at's is not its business.
	Main->ResetLookAt(false);
	Main->LookAtControlScheme = EGameplaySystemControlScheme::AI;
	// The main look-at is idle by now, so what stops this request is its scheme, Scripts against
	// AI, and not a look in progress.
	Control->LookAtWithoutOffsetRequest(From + FVector(5.0, 0.0, 0.0), EGameplaySystemControlScheme::Scripts);
	EXPECT_FALSE(Main->IsLookingAtSomething());
	// At the pawn's own place the direction is zero: it looks at the pawn's location.
	Control->LookAtWithoutOffsetRequest(From, EGameplaySystemControlScheme::AI);
	// A zero direction times any length stays zero, leaving the pawn's own location as the place.
	EXPECT_TRUE(Main->GetLookAtLocation().Equals(From, 1e-3));
}

TEST_F(FLookAtControlTest, WithoutLookAtsThePawnTurnsByControllerYawOrFloatingMovementOrNotAtAll)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bControllerYaw;
		bool bFloating;
	};
	// With both flags off nothing may turn the pawn, which shows that the other two results come
	// from their flag.
	const FCase Cases[] = {{TEXT("controller yaw"), true, false}, {TEXT("floating"), false, true}, {TEXT("neither"), false, false}};
	for (const FCase& Case : Cases)
	{
		// This engine pawn brings no look-at component, so the control has to fall back to turning
		// the pawn.
		ADefaultPawn* Pawn = World->Spawn<ADefaultPawn>(ADefaultPawn::StaticClass(), FTransform(FVector(0.0, 600.0, 100.0)));
		ASSERT_NE(Pawn, nullptr) << Case.Name;
		Pawn->bUseControllerRotationYaw = Case.bControllerYaw;
		UMyFloatingPawnMovement* Floating = nullptr;
		if (Case.bFloating)
		{
			Floating = NewObject<UMyFloatingPawnMovement>(Pawn);
			Floating->RegisterComponent();
		}
		ABaseAIController* Controller = World->Spawn<ABaseAIController>(ABaseAIController::StaticClass());
		Controller->Possess(Pawn);
		// Set again after Possess, so the case's value holds whatever possession does to it.
		Pawn->bUseControllerRotationYaw = Case.bControllerYaw;
		Pawn->SetActorRotation(FRotator::ZeroRotator);
		// Seen from (0, 600, 100) the place lies at (0, 1000, 500): yaw 90 and pitch about 26.6
		// degrees. The height is there so that a turn by yaw alone differs from a full one.
		Controller->AILookAtControlComponent->LookAtLocation(FVector(0.0, 1600.0, 600.0), false, EGameplaySystemControlScheme::NotDefined);
		const double Yaw = Pawn->GetActorRotation().Yaw;
		if (Case.bControllerYaw)
		{
			EXPECT_NEAR(Yaw, 90.0, 1e-3) << Case.Name;
			EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 0.0, 1e-3) << Case.Name << ": the yaw only";
		}
		else
		{
			// In the floating case too the body has not turned yet: the control only leaves a
			// desired rotation for the movement component to reach later.
			EXPECT_NEAR(Yaw, 0.0, 1e-3) << Case.Name;
		}
		if (Floating)
		{
			ASSERT_TRUE(Floating->HasDesiredRotation());
			EXPECT_NEAR(Floating->GetDesiredRotation().Yaw, 90.0, 1e-3);
			EXPECT_GT(Floating->GetDesiredRotation().Pitch, 1.0) << "the whole rotation, pitch too";
		}
		// The place is behind the pawn and the tolerance is zero, yet it counts as in range
		// because no component sets a limit.
		EXPECT_TRUE(Controller->AILookAtControlComponent->IsLocationInLookAtRange(FVector(-500.0, 0.0, 0.0), 0.f)) << "no range at all";
		// With no look-at to ask, the direction comes back as a zero rotation.
		EXPECT_EQ(Controller->AILookAtControlComponent->GetLookatDirection(), FRotator::ZeroRotator);
	}
}

TEST_F(FLookAtControlTest, TheFirstLookAtWithAYawRangeDecidesWhetherAPlaceIsInRange)
{
	AAIPawnTestPlainCharacter* Pawn = SpawnAI<AAIPawnTestPlainCharacter>(EAITeamIdByType::ENEMY_AI, FVector(0.0, 0.0, 100.0));
	ASSERT_NE(Pawn, nullptr);
	UAILookAtControlComponent* Control = ControlOf(Pawn);
	Pawn->SetActorRotation(FRotator::ZeroRotator);
	// The pawn does have a look-at here, but one without a yaw range is passed over, so even a
	// place straight behind is accepted.
	EXPECT_TRUE(Control->IsLocationInLookAtRange(FVector(-1000.0, 0.0, 100.0), 0.f)) << "no component has a range";
	ULookAtComponent* Ranged = Pawn->LookAt;
	// Turning must be off for the range to matter: with it on, a place at 180 degrees passes, as
	// checked further down.
	Ranged->bAllowActorRotation = false;
	Ranged->bHasYawRange = true;
	Ranged->MinYaw = -45.f;
	Ranged->MaxYaw = 45.f;
	// Places are built round the eye point and not the actor's location, so the yaw in a case is
	// the yaw the component measures.
	const FVector Eye = Ranged->GetEyePoint();
	auto At = [&Eye](double Yaw) { return Eye + FRotator(0.0, Yaw, 0.0).Vector() * 1000.0; };
	struct FCase
	{
		double Yaw;
		float Epsilon;
		bool bIn;
	};
	// The tolerance widens both limits: 50 passes with 10 because 45 + 10 is 55, while -60 fails
	// because the lower limit only moves to -55.
	const FCase Cases[] = {{0.0, 0.f, true}, {44.0, 0.f, true}, {50.0, 0.f, false}, {50.0, 10.f, true}, {-60.0, 10.f, false}, {180.0, 0.f, false}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Control->IsLocationInLookAtRange(At(Case.Yaw), Case.Epsilon), Case.bIn) << Case.Yaw << " within " << Case.Epsilon;
	}
	// A body that may turn in place takes any place.
	Ranged->bAllowActorRotation = true;
	EXPECT_TRUE(Control->IsLocationInLookAtRange(At(180.0), 0.f));
	// Switched off again, or the look-at's place at 90 degrees below would pass as well.
	Ranged->bAllowActorRotation = false;
	// The component's own look-at place.
	Ranged->LookAtLocation(At(30.0), false);
	EXPECT_TRUE(Control->IsLookAtLocationInLookAtRange(0.f));
	// This is 90 against a limit of 45. The world is not stepped, so the check works on the place
	// as set, before the look-at has turned to it.
	Ranged->LookAtLocation(At(90.0), false);
	EXPECT_FALSE(Control->IsLookAtLocationInLookAtRange(0.f));
}

TEST_F(FLookAtControlTest, TheMovementFindsTurnEntriesInItsOwnListOrTheLookAtsLists)
{
	AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI);
	ASSERT_NE(Pawn, nullptr);
	UAIMovementComponent* Movement = NewObject<UAIMovementComponent>(Pawn);
	Movement->RegisterComponent();
	auto Entry = [](const TCHAR* Name, int32 Angle) {
		FRotAnimDescription Made;
		// Creating an object under a name already taken in the same package rebuilds the old one
		// in place, so each entry needs its own name, as with MainStart45 and MainStart45b.
		Made.Animation = NewObject<UAnimMontage>(GetTransientPackage(), Name);
		Made.Angle = Angle;
		return Made;
	};
	ULookAtComponent* Main = Pawn->LookAt;
	ULookAtComponent* Other = AddLookAt(Pawn, EGameplaySystemControlScheme::NotDefined);
	Main->Rotations = {Entry(TEXT("MainRot90"), 90)};
	Main->StartAnimsWithRotation = {Entry(TEXT("MainStart45"), 45)};
	Other->Rotations = {Entry(TEXT("OtherRot180"), 180)};
	// Comparing names shows which list was taken and in what order, and a failed check prints
	// something readable.
	auto Names = [](const TArray<FRotAnimDescription>& Entries) {
		TArray<FString> Result;
		for (const FRotAnimDescription& Each : Entries)
		{
			Result.Add(Each.Animation->GetName());
		}
		return Result;
	};

	// Standing: the main look-at's rotate-in-place list; following a path: its start list.
	Movement->bHasRequestedVelocity = false;
	// The added look-at has a rotation as well, but it is missing here: this lookup asks the main
	// look-at alone.
	EXPECT_EQ(Names(Movement->GetTurnAnimationEntries()), (TArray<FString>{TEXT("MainRot90")}));
	Movement->bHasRequestedVelocity = true;
	EXPECT_EQ(Names(Movement->GetTurnAnimationEntries()), (TArray<FString>{TEXT("MainStart45")}));
	Main->StartAnimsWithRotation.Reset();
	// A move is still requested; with the start list empty the lookup falls back to the
	// rotate-in-place list.
	EXPECT_EQ(Names(Movement->GetTurnAnimationEntries()), (TArray<FString>{TEXT("MainRot90")})) << "no start list";
	Movement->TurnMontages = {Entry(TEXT("OwnTurn"), -90)};
	// The movement's own list wins over the look-at's although a move is still requested.
	EXPECT_EQ(Names(Movement->GetTurnAnimationEntries()), (TArray<FString>{TEXT("OwnTurn")}));

	// Every look-at in component order: its start entries, then its rotations.
	Main->StartAnimsWithRotation = {Entry(TEXT("MainStart45b"), 45)};
	// OwnTurn is still set and yet absent, so this lookup passes over the movement's own list. The
	// added look-at has no start entries and gives only its rotation.
	EXPECT_EQ(Names(Movement->GetAllLookAtEntries()), (TArray<FString>{TEXT("MainStart45b"), TEXT("MainRot90"), TEXT("OtherRot180")}));

	// The turn flag and the orientation offset.
	Movement->SetTurningEnabled(true);
	EXPECT_TRUE(Movement->GetTurnUsingRootMotion());
	Movement->SetOrientOffset(25.f);
	EXPECT_FLOAT_EQ(Movement->GetOrientOffset(), 25.f);
}

TEST_F(FLookAtControlTest, TheHeavyMachinesLookAtControlsKeepTheirControllerAndTurnTheTurretBack)
{
	// The flying machine's controller makes its own kind and the control keeps it.
	AAIPawnTestCharacter* Flyer = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 2000.0, 100.0), ASkarnAerialController::StaticClass());
	ASSERT_NE(Flyer, nullptr);
	ASkarnAerialController* Aerial = Cast<ASkarnAerialController>(Flyer->GetController());
	ASSERT_NE(Aerial, nullptr);
	// The controller holds the control by its base type, so the cast shows which kind was created.
	USkarnAerialLookAtControlComponent* AerialControl = Cast<USkarnAerialLookAtControlComponent>(Aerial->AILookAtControlComponent.Get());
	ASSERT_NE(AerialControl, nullptr);
	EXPECT_EQ(AerialControl->GetAerialController(), Aerial);
	EXPECT_FALSE(AerialControl->bAutoActivate);
	EXPECT_TRUE(AerialControl->bShouldResetLookAtWhenDeactivates);
	// On another controller it keeps none.
	USkarnAerialLookAtControlComponent* Stray = NewObject<USkarnAerialLookAtControlComponent>(ControlOf(SpawnAI(EAITeamIdByType::ENEMY_AI))->GetOwner());
	EXPECT_EQ(Stray->GetAerialController(), nullptr);
	// Read from the class default object, so no turret or controller has to be spawned for it.
	EXPECT_TRUE(GetDefault<UFriendlyTurretLookAtControlComponent>()->bShouldResetLookAtWhenDeactivates);

	// The tracked machine's turret looks level along the body's yaw plus the offset.
	ASkarnTank* Tank = World->Spawn<ASkarnTank>(ASkarnTank::StaticClass(), FTransform(FRotator(0.0, 30.0, 0.0), FVector(0.0, -2000.0, 100.0)));
	ASSERT_NE(Tank, nullptr);
	ABaseAIController* TankController = World->Spawn<AAIPawnTestController>(AAIPawnTestController::StaticClass());
	// Possession comes before the control is made, so its controller already has the tracked
	// machine as its pawn.
	TankController->Possess(Tank);
	USkarnTankLookAtControlComponent* TankControl = NewObject<USkarnTankLookAtControlComponent>(TankController);
	EXPECT_FLOAT_EQ(TankControl->TurretYawOffset, 0.f);
	EXPECT_FALSE(TankControl->StatesComponent.IsValid());
	ULookAtComponent* Turret = Tank->BodyLookAtComponent;
	ASSERT_NE(Turret, nullptr);
	struct FCase
	{
		float Offset;
		double Yaw;
	};
	for (const FCase& Case : {FCase{0.f, 30.0}, FCase{20.f, 50.0}, FCase{-45.f, -15.0}})
	{
		// The body stands at yaw 30, so an offset of 20 gives 50 and one of -45 gives -15.
		TankControl->TurretYawOffset = Case.Offset;
		TankControl->LookAtDefaultRotation();
		// The call stores a place, not an angle, so the rotation is worked out from the eye point
		// to that place.
		const FRotator Look = (Turret->GetPersistentLookAtLocation() - Turret->GetEyePoint()).Rotation();
		EXPECT_NEAR(Look.Yaw, Case.Yaw, 1e-3) << Case.Offset;
		EXPECT_NEAR(Look.Pitch, 0.0, 1e-3) << Case.Offset;
	}
	EXPECT_FALSE(Turret->IsLookingAtSomething()) << "it turns at its own pace, not at once";

	// On a pawn that is not the tracked machine nothing happens.
	AAIPawnTestCharacter* Other = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 3000.0, 100.0));
	USkarnTankLookAtControlComponent* OtherControl = NewObject<USkarnTankLookAtControlComponent>(Other->GetController());
	OtherControl->LookAtDefaultRotation();
	// A place left at zero means that none was ever stored on this pawn's look-at.
	EXPECT_TRUE(Other->LookAt->GetPersistentLookAtLocation().IsZero());
}
