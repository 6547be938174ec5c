// The locomotion component's state on a character in a ticking world: what its begin play finds
// and listens to, the movement model and its speeds, velocity and rotation mode, the weapon pose
// with its relax delay, the curves it writes into the movement, the movement-state changes and
// the events of the weapon, cover, reference points, ragdoll and death, and the hand-IK offsets.

#include "LocomotionFixture.h"

#include "AI/AICommonActionInterface.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/ReferencePoints/SpecialShootingPosition.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Locomotion/ALSWeaponAnimations.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Locomotion/HandIKAttachComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Characters/Components/Locomotion/LocomotionNames.h"
#include "Curves/CurveFloat.h"
#include "Curves/CurveVector.h"
#include "Engine/DataTable.h"

namespace
{
// The row name that both the table and the character's SelectedMovementModel must carry. A handle
// naming any other row finds no model, as the "Sniper" case below shows.
const FName ModelRow(TEXT("Soldier"));

// Walk 200, run 400, sprint 600 standing; crouched walking 90. Aim-direction rows are never used
// (this component never picks the looking-direction mode).
FALSMovementModel MakeModel(const FLocoTestAssets& Assets)
{
	// Filled by hand so that the expected numbers in the tests can be worked out from here. What
	// is left unset keeps the struct's own defaults.
	FALSMovementModel Model;
	FALSMovementSettings& Standing = Model.VelocityDirMovement.Standing;
	// The gaps are an even 200, which also sets the mapped speed: 200 maps to 1, 400 to 2 and 600
	// to 3. Changing one of these speeds shifts the expectations of the mapped-speed, curve and
	// stairs tests.
	Standing.WalkSpeed = 200.f;
	Standing.RunSpeed = 400.f;
	Standing.SprintSpeed = 600.f;
	// Acceleration 1000, braking 500, friction 2 at mapped speed 0, doubled at 1, linear up to 3.
	Standing.MovementCurve = Assets.MakeVectorCurve({{0.f, FVector(1000.0, 500.0, 2.0)}, {3.f, FVector(4000.0, 2000.0, 8.0)}});
	// Also linear between its keys, so it comes to 100 + 100 * mapped speed: a pawn at run speed
	// (mapped 2) turns at 300.
	Standing.RotationRateCurve = Assets.MakeFloatCurve({{0.f, 100.f}, {3.f, 400.f}});
	FALSMovementSettings& Crouching = Model.VelocityDirMovement.Crouching;
	Crouching.WalkSpeed = 90.f;
	// Both keys hold the same vector, so the crouched values are 300, 300 and 3 at whatever speed
	// the pawn still has when they are read.
	Crouching.MovementCurve = Assets.MakeVectorCurve({{0.f, FVector(300.0, 300.0, 3.0)}, {3.f, FVector(300.0, 300.0, 3.0)}});
	// Differs from the 200 above on purpose of contrast: a walk speed copied from this set would
	// fail the override case.
	Model.AimDirMovement.Standing.WalkSpeed = 777.f;
	return Model;
}
}

// Adds a movement model and a weapon to the base fixture. The tests follow one pattern: spawn a
// character, change an input by a setter, a field or a delegate broadcast, then read the
// locomotion component. Results of event handlers are read straight after the broadcast, while the
// rotation mode, the weapon pose and the curve-driven values are worked out on tick and need a
// World->Step() first.
class LocomotionStateTest : public LocomotionTest
{
protected:
	// A character with the movement model "Soldier" (speeds copied at begin play when bOverride).
	ALocoTestCharacter* AddModelCharacter(bool bOverride = true, TFunction<void(ALocoTestCharacter&)> Extra = nullptr)
	{
		// The row has to be in the table before AddCharacter, because finishing the spawn runs
		// begin play, and that is where the model's speeds are copied.
		UDataTable* Table = Assets->MakeTable(FALSMovementModel::StaticStruct());
		Table->AddRow(ModelRow, MakeModel(*Assets));
		// Capturing by reference works because AddCharacter calls this before it returns; the
		// lambda must not be kept for later.
		return AddCharacter(FVector(0.0, 0.0, StandingZ), 0.0, [&](ALocoTestCharacter& Npc) {
			Npc.Locomotion->MovementDataTable = Table;
			Npc.Locomotion->SelectedMovementModel.RowName = ModelRow;
			Npc.Locomotion->bOverrideMovementSpeedValues = bOverride;
			// Runs last, so a test can replace what was set just above.
			if (Extra)
			{
				Extra(Npc);
			}
		});
	}

	// Puts a weapon in the character's hands without running an equip action: it fills in the
	// weapon component's fields and then announces the weapon itself. MeshSpaceLocation is
	// relative to the character's mesh, not to its capsule.
	ALocoTestWeapon* EquipWeapon(ALocoTestCharacter* Npc, const FVector& MeshSpaceLocation = FVector(40.0, -20.0, 135.0))
	{
		// The position goes through the mesh's transform, while the rotation below is the actor's.
		// The hand-IK test depends on both for its offsets.
		const FVector Location = Npc->GetMesh()->GetComponentTransform().TransformPosition(MeshSpaceLocation);
		ALocoTestWeapon* Weapon = World->Spawn<ALocoTestWeapon>(ALocoTestWeapon::StaticClass(), FTransform(Npc->GetActorRotation(), Location));
		Weapon->WeaponMesh->SetSkeletalMesh(Assets->WeaponMesh.Get());
		// The fields are set before the broadcast, so a listener that looks at the component
		// during the event already sees the new weapon as equipped.
		Npc->Weapons->CurrentWeapon = Weapon;
		Npc->Weapons->WeaponEquipState = EWeaponEquipState::Equipped;
		Npc->Weapons->OnWeaponEquipped.Broadcast(Npc->Weapons, Weapon);
		return Weapon;
	}
};

// Finding the model and copying its speeds are separate outcomes. With "no override" the model is
// still found, but the movement keeps its own speeds; with a missing row neither happens.
TEST_F(LocomotionStateTest, TheModelRowsSpeedsReplaceTheMovementsOnlyWhenAskedAndFound)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bOverride;
		FName Row;
		bool bRightRowType;
		bool bModelExpected;
	};
	const FCase Cases[] = {
		{TEXT("override"), true, ModelRow, true, true},
		{TEXT("no override"), false, ModelRow, true, true},
		{TEXT("missing row"), true, FName(TEXT("Sniper")), true, false},
		{TEXT("table of another row type"), true, ModelRow, false, false},
		{TEXT("no row named"), true, NAME_None, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The speeds are copied at begin play, so each case needs a character of its own in a new
		// world.
		Restart();
		// Both kinds of table get a row named "Soldier". The wrong-type case therefore fails on
		// the row's struct and not on its name.
		UDataTable* Table = Assets->MakeTable(Case.bRightRowType ? FALSMovementModel::StaticStruct() : FALSWeaponAnimations::StaticStruct());
		if (Case.bRightRowType)
		{
			Table->AddRow(ModelRow, MakeModel(*Assets));
		}
		else
		{
			Table->AddRow(ModelRow, FALSWeaponAnimations());
		}
		ALocoTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ), 0.0, [&](ALocoTestCharacter& Character) {
			Character.Locomotion->MovementDataTable = Table;
			Character.Locomotion->SelectedMovementModel.RowName = Case.Row;
			Character.Locomotion->bOverrideMovementSpeedValues = Case.bOverride;
		});
		// The class defaults are what the movement should still hold when nothing was copied.
		const UBaseMovementComponent* Defaults = GetDefault<UBaseMovementComponent>();
		const UBaseMovementComponent* Move = Movement(Npc);
		EXPECT_EQ(Npc->Locomotion->GetCurrentMovementModel() != nullptr, Case.bModelExpected);
		const bool bCopied = Case.bOverride && Case.bModelExpected;
		EXPECT_FLOAT_EQ(Move->MaxWalkSpeed, bCopied ? 200.f : Defaults->MaxWalkSpeed);
		EXPECT_FLOAT_EQ(Move->MaxSpeedRunning, bCopied ? 400.f : Defaults->MaxSpeedRunning);
		EXPECT_FLOAT_EQ(Move->MaxSpeedSprinting, bCopied ? 600.f : Defaults->MaxSpeedSprinting);
		EXPECT_FLOAT_EQ(Move->MaxWalkSpeedCrouched, bCopied ? 90.f : Defaults->MaxWalkSpeedCrouched);
		if (Case.bModelExpected)
		{
			// Compares addresses: the settings point into the current model itself. A character
			// that has just spawned is standing and follows its velocity, hence this block.
			EXPECT_EQ(Npc->Locomotion->GetCurrentMovementSettings(), &Npc->Locomotion->GetCurrentMovementModel()->VelocityDirMovement.Standing);
		}
	}
}

TEST_F(LocomotionStateTest, BeginPlayListensToTheMovementTheAITheControllerAndTheCharacter)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	World->Step(5);
	UALSComponent* Loco = Npc->Locomotion;
	UBaseMovementComponent* Move = Movement(Npc);

	// Styles: the stance is standing unless crouching; DEFAULT keeps the gait.
	struct FStyleCase
	{
		EMovementStyle Style;
		EALS_Stance Stance;
		EALS_Gait Gait;
	};
	// The order matters for DEFAULT, which expects the Sprint left by EXTREME_FAST. Placed after
	// WALK it would have to expect Walk.
	const FStyleCase Styles[] = {
		{EMovementStyle::RUN, EALS_Stance::Standing, EALS_Gait::Run},
		{EMovementStyle::CROUCH, EALS_Stance::Crouching, EALS_Gait::Run},
		{EMovementStyle::SPRINT, EALS_Stance::Standing, EALS_Gait::Sprint},
		{EMovementStyle::WALK, EALS_Stance::Standing, EALS_Gait::Walk},
		{EMovementStyle::EXTREME_FAST, EALS_Stance::Standing, EALS_Gait::Sprint},
		{EMovementStyle::DEFAULT, EALS_Stance::Standing, EALS_Gait::Sprint},
	};
	for (const FStyleCase& Case : Styles)
	{
		SCOPED_TRACE(int32(Case.Style));
		// Fires the event by hand, so this checks the locomotion's handler and not how the
		// movement comes to change its style.
		Move->OnMovementStyleChanged.Broadcast(Case.Style);
		EXPECT_EQ(Loco->EStance, Case.Stance);
		EXPECT_EQ(Loco->EGait, Case.Gait);
	}

	Npc->AI->SetAttitude(EAIAttitude::READY);
	EXPECT_EQ(Loco->GetAttitude(), EAIAttitude::READY);

	ALocoTestController* Controller = Cast<ALocoTestController>(Npc->GetController());
	ASSERT_NE(Controller, nullptr);
	// The attitude above belongs to the pawn's AI component, this state to its controller. They
	// reach the locomotion separately and are stored separately.
	Controller->States->BP_SetAIState(EAIState::ALERT);
	EXPECT_EQ(Loco->GetAIState(), EAIState::ALERT);

	// Falling puts the state in the air, and only InAir goes back to Grounded on landing.
	Move->SetMovementMode(MOVE_Falling);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::InAir);
	Move->SetMovementMode(MOVE_Walking);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Grounded);
	Loco->SetMovementState(EALS_MovementState::Cover);
	// Flying is a mode change that is neither a fall nor a landing from one. A handler that
	// grounded the pawn on every mode other than falling would lose the Cover state here.
	Move->SetMovementMode(MOVE_Flying);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Cover);
}

TEST_F(LocomotionStateTest, BeginPlayTakesTheStartingAttitudeStateAndStyle)
{
	// The values are set before begin play and no frame is stepped afterwards, so what is checked
	// below is what begin play itself picked up.
	ALocoTestCharacter* Npc = AddModelCharacter(true, [](ALocoTestCharacter& Character) {
		Character.AI->AIParams.AiAttitude = EAIAttitude::AGGRESSIVE;
		Character.Locomotion->bUseComplexAnimCalculations = false;
	});
	EXPECT_EQ(Npc->Locomotion->GetAttitude(), EAIAttitude::AGGRESSIVE);
	// Read from the anim instance, although it was set on the component: begin play has to pass it
	// on.
	EXPECT_FALSE(Anim(Npc)->bUseComplexAnimCalculations);
	// Nothing equipped: aggressive alone does not aim.
	EXPECT_EQ(Npc->Locomotion->ERotationMode, EALS_RotationMode::VelocityDirection);
}

TEST_F(LocomotionStateTest, SpeedIsHorizontalAndTheLastVelocityRotationOutlivesTheMove)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	UALSComponent* Loco = Npc->Locomotion;
	World->Step(5);
	for (int32 Frame = 0; Frame < 40; ++Frame)
	{
		// Movement input is consumed by each movement update, so it has to be added again every
		// frame to keep the pawn going.
		Npc->AddMovementInput(FVector(0.0, 1.0, 0.0));
		// Taken before the step, so the difference spans exactly one frame: acceleration is the
		// change in velocity divided by the frame time.
		const FVector Before = Loco->Velocity;
		World->Step();
		EXPECT_TRUE(Loco->Acceleration.Equals((Loco->Velocity - Before) / float(World->GetFrameSeconds()), 0.5)) << Frame;
	}
	EXPECT_TRUE(Loco->bIsMoving);
	EXPECT_NEAR(Loco->Speed, FVector(Loco->Velocity.X, Loco->Velocity.Y, 0.0).Size(), 1.e-3);
	EXPECT_GT(Loco->Speed, 100.f);
	// Moving along +Y is a yaw of 90. The spawn yaw is 0, so the value can't simply be the actor's
	// starting rotation.
	EXPECT_NEAR(Loco->LastVelocityRotation.Yaw, 90.0, 1.0);
	// Long enough without input for the pawn to brake to a stop. The yaw must stay at 90 and not
	// fall back to that of a zero vector, which is 0.
	World->AdvanceSeconds(2.0);
	EXPECT_FALSE(Loco->bIsMoving);
	EXPECT_NEAR(Loco->LastVelocityRotation.Yaw, 90.0, 1.0);

	// Falling fast straight down is no speed at all.
	ALocoTestCharacter* Faller = AddCharacter(FVector(3000.0, 3000.0, 2000.0));
	// The floor reaches 2000 from the origin, so there is nothing under (3000, 3000). After half a
	// second at the engine's default gravity of about 980 the fall is near -490, well past the
	// -100 checked.
	World->AdvanceSeconds(0.5);
	EXPECT_LT(Faller->GetVelocity().Z, -100.0);
	EXPECT_NEAR(Faller->Locomotion->Speed, 0.f, 1.e-3);
	EXPECT_FALSE(Faller->Locomotion->bIsMoving);
}

// The rule behind the table: a weapon in hand, and either an active look-at or an aggressive
// attitude. The last row has both reasons to aim but no weapon, and so does not aim.
TEST_F(LocomotionStateTest, ItAimsOnlyWithAWeaponWhileLookingOrAggressive)
{
	struct FCase
	{
		bool bLooking;
		EAIAttitude Attitude;
		bool bWeapon;
		EALS_RotationMode Expected;
	};
	const FCase Cases[] = {
		{false, EAIAttitude::RELAX, true, EALS_RotationMode::VelocityDirection},
		{true, EAIAttitude::RELAX, true, EALS_RotationMode::Aiming},
		{false, EAIAttitude::AGGRESSIVE, true, EALS_RotationMode::Aiming},
		{false, EAIAttitude::READY, true, EALS_RotationMode::VelocityDirection},
		{true, EAIAttitude::AGGRESSIVE, false, EALS_RotationMode::VelocityDirection},
	};
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	// AddBlock takes the top centre and the block is 100 high, so this target spans heights 200 to
	// 300, clear of the floor.
	ALocoTestBlock* Target = AddBlock(FVector(500.0, 0.0, 300.0), FVector2D(10.0, 10.0));
	ALocoTestWeapon* Weapon = EquipWeapon(Npc);
	// One character serves every row, since each row sets all three inputs again.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("looking %d attitude %d weapon %d"), Case.bLooking, int32(Case.Attitude), Case.bWeapon));
		if (Case.bLooking)
		{
			Npc->LookAt->LookAt(Target);
		}
		else
		{
			Npc->LookAt->StopLookAt();
		}
		Npc->AI->SetAttitude(Case.Attitude);
		// Only the pointer is changed and no unequip event is sent, so the rotation mode has to
		// depend on the current weapon itself.
		Npc->Weapons->CurrentWeapon = Case.bWeapon ? Weapon : nullptr;
		World->Step();
		EXPECT_EQ(Npc->Locomotion->ERotationMode, Case.Expected);
		EXPECT_EQ(Npc->Locomotion->IsLookAtActive(), Case.bLooking);
	}
}

// The pose state reads 0 for relaxed, 1 for ready and 2 for raised. Two conditions guard the way
// from 1 to 0, the delay and the transition curve, and the test first withholds one and then the
// other.
TEST_F(LocomotionStateTest, TheReadyPoseRelaxesAfterTheDelayOnlyOnceTheTransitionCurveIsFull)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	UALSComponent* Loco = Npc->Locomotion;
	World->Step();
	EXPECT_EQ(Loco->GetWeaponPoseState(), 0);

	Npc->AI->SetAttitude(EAIAttitude::READY);
	World->Step();
	EXPECT_EQ(Loco->GetWeaponPoseState(), 1);
	// Ready no longer asked (aggressive, without a weapon to aim): the pose holds while the
	// transition curve is not full...
	Npc->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
	// Longer than the relax delay, which the checks further down place between 2.8 and 3.2
	// seconds. Only the missing curve can be holding the pose here.
	World->AdvanceSeconds(4.0);
	EXPECT_EQ(Loco->GetWeaponPoseState(), 1);
	// ...and relaxes once it is, the delay having passed.
	Anim(Npc)->Curves.Add(LocomotionNames::Enable_Transition(), 1.f);
	// A few frames are enough, because the time that passed while the curve was absent already
	// counts towards the delay.
	World->Step(3);
	EXPECT_EQ(Loco->GetWeaponPoseState(), 0);

	// With the curve full from the start, the delay decides.
	Npc->AI->SetAttitude(EAIAttitude::READY);
	World->Step();
	Npc->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
	// Brackets the delay: still ready after 2.8 seconds, relaxed after 2.8 + 0.4 = 3.2. A change
	// to the component's delay has to be followed here.
	World->AdvanceSeconds(2.8);
	EXPECT_EQ(Loco->GetWeaponPoseState(), 1);
	World->AdvanceSeconds(0.4);
	EXPECT_EQ(Loco->GetWeaponPoseState(), 0);

	// A relaxed attitude relaxes at once (a ready pawn is relaxed by a privileged source).
	Anim(Npc)->Curves.Reset();
	Npc->AI->SetAttitude(EAIAttitude::READY);
	World->Step();
	// The curve was cleared above and only a frame or so has passed, so neither condition of the
	// delayed way is met. The 0 below must come from the attitude.
	Npc->AI->SetAttitudeFromSource(EAIAttitude::RELAX, 3, false);
	World->Step();
	EXPECT_EQ(Loco->GetWeaponPoseState(), 0);

	// An aggressive controller keeps it ready.
	Cast<ALocoTestController>(Npc->GetController())->States->BP_SetAIState(EAIState::AGGRESIVE);
	// The pose climbs from 0 to 1 although the last attitude asked for was RELAX, so the
	// controller's state is a second source of readiness. The wait outlasts the relax delay to
	// show that the pose stays.
	World->AdvanceSeconds(4.0);
	EXPECT_EQ(Loco->GetWeaponPoseState(), 1);
}

TEST_F(LocomotionStateTest, TheWeaponIsRaisedByAimingAGrenadeASwitchOrACoverPointAndComesDownToReady)
{
	enum class ECause
	{
		Aiming,
		Grenade,
		Switch,
		CoverPoint
	};
	for (const ECause Cause : {ECause::Aiming, ECause::Grenade, ECause::Switch, ECause::CoverPoint})
	{
		SCOPED_TRACE(int32(Cause));
		// A case ends in pose 1, so without a new world the next one would not start from a
		// relaxed pawn.
		Restart();
		AddBlock(FVector::ZeroVector);
		ALocoTestCharacter* Npc = AddModelCharacter();
		EquipWeapon(Npc);
		// Relaxed, the pawn does not aim its weapon of itself.
		Npc->AI->SetAttitude(EAIAttitude::RELAX);
		UWeaponComponent* Weapons = Npc->Weapons;
		switch (Cause)
		{
		case ECause::Aiming:
			Npc->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
			break;
		case ECause::Grenade:
			Weapons->WeaponEquipState = EWeaponEquipState::Action;
			Weapons->bGrenadeThrowPending = true;
			break;
		case ECause::Switch:
			Weapons->bSwitchingWeapon = true;
			break;
		case ECause::CoverPoint:
			// The event alone must be enough: the cover component's own in-point flag is not set
			// here.
			Npc->Cover->OnReferencePointEntered.Broadcast(Npc->Cover);
			break;
		}
		World->Step();
		EXPECT_EQ(Npc->Locomotion->GetWeaponPoseState(), 2);
		// Undoes all four causes whichever one was used, so the cases share one ending. For three
		// of them the point is left without having been entered.
		Npc->AI->SetAttitude(EAIAttitude::RELAX);
		Weapons->WeaponEquipState = EWeaponEquipState::Equipped;
		Weapons->bGrenadeThrowPending = false;
		Weapons->bSwitchingWeapon = false;
		Npc->Cover->OnReferencePointLeft.Broadcast(Npc->Cover);
		World->Step();
		// Ready and not relaxed, even though RELAX was asked for: the frame that lowers the weapon
		// goes from 2 to 1 and does not drop on to 0.
		EXPECT_EQ(Npc->Locomotion->GetWeaponPoseState(), 1);
	}
}

TEST_F(LocomotionStateTest, TheMappedSpeedCountsGaitsFromZeroToThree)
{
	ALocoTestCharacter* Npc = AddModelCharacter();
	// Each gait fills one unit, and the result is capped at 3. For example 500 lies halfway
	// between run and sprint, so 2 + (500 - 400) / (600 - 400) = 2.5, while 900 stays at 3.
	const TPair<float, float> Cases[] = {{0.f, 0.f}, {100.f, 0.5f}, {200.f, 1.f}, {300.f, 1.5f}, {400.f, 2.f}, {500.f, 2.5f}, {600.f, 3.f}, {900.f, 3.f}};
	for (const TPair<float, float>& Case : Cases)
	{
		// Speed is written directly and no frame may run before the check, as a tick would work it
		// out again from the real velocity.
		Npc->Locomotion->Speed = Case.Key;
		EXPECT_NEAR(Npc->Locomotion->GetMappedSpeed(), Case.Value, 1.e-4) << Case.Key;
	}
}

TEST_F(LocomotionStateTest, TheModelsCurvesDriveAccelerationBrakingFrictionAndTheTurnRate)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	UBaseMovementComponent* Move = Movement(Npc);
	// The yaw rate is the locomotion's alone here.
	Move->bCanEverModifyRotationRate = false;
	// Taken before the first frame, while the locomotion has not yet had a tick in which to write
	// a rate.
	const float StartRate = float(Move->RotationRate.Yaw);
	World->Step(3);
	// Standing: mapped speed 0; the turn rate is left to turn in place.
	EXPECT_FLOAT_EQ(Move->MaxAcceleration, 1000.f);
	EXPECT_FLOAT_EQ(Move->BrakingDecelerationWalking, 500.f);
	EXPECT_FLOAT_EQ(Move->GroundFriction, 2.f);
	// The rate curve gives 100 at mapped speed 0, so an unchanged rate shows that the curve is not
	// applied to a standing pawn.
	EXPECT_FLOAT_EQ(float(Move->RotationRate.Yaw), StartRate);

	// Running (the movement's starting style) at the run speed: mapped speed 2.
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Npc->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World->Step();
	}
	// The expectations use the measured mapped speed, so a pawn slightly off 400 does not fail
	// them. At exactly 2 they are acceleration 3000, braking 1500, friction 6 and a turn rate of
	// 300.
	const float Mapped = Npc->Locomotion->GetMappedSpeed();
	EXPECT_NEAR(Mapped, 2.f, 0.02f);
	EXPECT_NEAR(Move->MaxAcceleration, 1000.f + 1000.f * Mapped, 25.f);
	EXPECT_NEAR(Move->BrakingDecelerationWalking, 500.f + 500.f * Mapped, 12.f);
	EXPECT_NEAR(Move->GroundFriction, 2.f + 2.f * Mapped, 0.05f);
	EXPECT_NEAR(float(Move->RotationRate.Yaw), 100.f + 100.f * Mapped, 3.f);

	// Crouched, the crouching settings drive it.
	Move->SetWantsToCrouch(true);
	// The pawn is still rolling from the run at this point; the flat crouching curve is what
	// allows exact values here.
	World->Step(2);
	EXPECT_FLOAT_EQ(Move->MaxAcceleration, 300.f);
	EXPECT_FLOAT_EQ(Move->GroundFriction, 3.f);
}

TEST_F(LocomotionStateTest, AimingHasNoMovementSettingsSoTheCurvesStop)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	EquipWeapon(Npc);
	Npc->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
	UBaseMovementComponent* Move = Movement(Npc);
	// A marker value. At mapped speed 0 the standing curve would write 1000 over it in either of
	// the two frames, so finding 1234 afterwards means that no curve was applied.
	Move->MaxAcceleration = 1234.f;
	World->Step(2);
	EXPECT_EQ(Npc->Locomotion->ERotationMode, EALS_RotationMode::Aiming);
	EXPECT_EQ(Npc->Locomotion->GetCurrentMovementSettings(), nullptr);
	EXPECT_FLOAT_EQ(Move->MaxAcceleration, 1234.f);
}

// No frame is stepped: entering and leaving a state take effect inside SetMovementState, including
// the announcement to the listener.
TEST_F(LocomotionStateTest, StairsKeepTheWalkingSpeedOfTheirEntryAndEveryChangeIsAnnounced)
{
	ALocoTestCharacter* Npc = AddModelCharacter();
	UALSComponent* Loco = Npc->Locomotion;
	ULocoTestListener* Listener = NewObject<ULocoTestListener>(Npc);
	Loco->OnALSMovementActionChanged.AddDynamic(Listener, &ULocoTestListener::OnState);
	Loco->StairsAnimationConfig.UpMovementSpeedDuringPlayingAnimation = 120.f;
	Loco->StairsAnimationConfig.DownMovementSpeedDuringPlayingAnimation = 80.f;
	UBaseMovementComponent* Move = Movement(Npc);

	// The pawn is at rest, with no climb to go by, and gets the down speed of 80 and not the up
	// speed of 120. The model's walking speed of 200 is put aside first.
	Loco->SetMovementState(EALS_MovementState::OnStairs);
	EXPECT_FLOAT_EQ(Move->MaxWalkSpeed, 80.f);
	EXPECT_FLOAT_EQ(Loco->GetSavedMaxWalkSpeed(), 200.f);
	// Changed while on the stairs to tell two behaviours apart: leaving restores the 200 saved on
	// entry and does not keep the speed found at that moment.
	Move->MaxWalkSpeed = 555.f;
	Loco->SetMovementState(EALS_MovementState::Grounded);
	EXPECT_FLOAT_EQ(Move->MaxWalkSpeed, 200.f);
	// Setting the state it already has must not be announced, which is why the list below holds
	// two entries and not three.
	Loco->SetMovementState(EALS_MovementState::Grounded);
	const TArray<EALS_MovementState> Expected = {EALS_MovementState::OnStairs, EALS_MovementState::Grounded};
	EXPECT_EQ(Listener->States, Expected);

	// A special shooting position holds the body still and gives the look-at its rotation back.
	Npc->LookAt->bAllowActorRotation = true;
	ASpecialShootingPosition* Position = World->Spawn<ASpecialShootingPosition>();
	ASSERT_NE(Position, nullptr);
	// Goes through the reference-point component, so the state change and the blocked rotation
	// both come from its events. The flag was set to true beforehand so that its return on release
	// can be seen.
	Npc->SpecShootPos->EnterReferencePoint(Position);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::SpecialShootingPosition);
	EXPECT_FALSE(Npc->LookAt->bAllowActorRotation);
	Npc->SpecShootPos->ReleaseReferencePoint();
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Grounded);
	EXPECT_TRUE(Npc->LookAt->bAllowActorRotation);
}

TEST_F(LocomotionStateTest, CoverStatesMoveTheStateActionAndCoverFlag)
{
	struct FCase
	{
		ECoverActionState Cover;
		EALS_MovementState State;
		EALS_MovementAction Action;
		bool bInCover;
	};
	// In order: each case starts from the state the one before left.
	const FCase Cases[] = {
		{ECoverActionState::ENTER_COVER, EALS_MovementState::Cover, EALS_MovementAction::UsingCover, true},
		{ECoverActionState::IDLE, EALS_MovementState::Cover, EALS_MovementAction::UsingCover, true},
		{ECoverActionState::SHOOT_FROM_COVER, EALS_MovementState::Grounded, EALS_MovementAction::None, false},
		{ECoverActionState::ENTER_COVER, EALS_MovementState::Cover, EALS_MovementAction::UsingCover, true},
		{ECoverActionState::LEAVE_COVER, EALS_MovementState::Cover, EALS_MovementAction::UsingCover, true},
		{ECoverActionState::NONE, EALS_MovementState::Grounded, EALS_MovementAction::None, false},
	};
	ALocoTestCharacter* Npc = AddModelCharacter();
	// The states below are those of a pawn inside a cover.
	Npc->Cover->bIsInReferencePoint = true;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Cover));
		Npc->Cover->SetCoverState(Case.Cover);
		EXPECT_EQ(Npc->Locomotion->EMovementState, Case.State);
		EXPECT_EQ(Npc->Locomotion->EMovementAction, Case.Action);
		EXPECT_EQ(Npc->Locomotion->bIsInCover, Case.bInCover);
	}
	// The point itself only raises the weapon in the new system.
	Npc->Cover->OnReferencePointEntered.Broadcast(Npc->Cover);
	// Holding a point is tracked apart from the movement state: the flag turns true while the
	// state stays Grounded.
	EXPECT_TRUE(Npc->Locomotion->IsCoverPointTaken());
	EXPECT_EQ(Npc->Locomotion->EMovementState, EALS_MovementState::Grounded);
	Npc->Cover->OnReferencePointLeft.Broadcast(Npc->Cover);
	EXPECT_FALSE(Npc->Locomotion->IsCoverPointTaken());
}

TEST_F(LocomotionStateTest, TheLegacyCoverFollowsThePointAndReleasesAreIgnoredForTheDeadAndTheRagdoll)
{
	// Set before begin play, so that the subscriptions made there already see which cover system
	// is in use.
	ALocoTestCharacter* Npc = AddModelCharacter(true, [](ALocoTestCharacter& Character) { Character.Cover->bUseLegacyCoverAnimationSystem = true; });
	UALSComponent* Loco = Npc->Locomotion;
	Npc->Cover->OnReferencePointEntered.Broadcast(Npc->Cover);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Cover);
	EXPECT_EQ(Loco->EMovementAction, EALS_MovementAction::UsingCover);
	// Here the cover flag lags behind the state: entering the point sets state and action, and the
	// flag waits for the cover's own change event.
	EXPECT_FALSE(Loco->bIsInCover);
	// The legacy system hears only that the cover changed, not its states.
	Npc->Cover->SetCoverState(ECoverActionState::NONE);
	// Even NONE sets the flag in the legacy system, where the new one would clear it.
	EXPECT_TRUE(Loco->bIsInCover);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Cover);
	Npc->Cover->OnReferencePointLeft.Broadcast(Npc->Cover);
	EXPECT_FALSE(Loco->bIsInCover);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Grounded);
	EXPECT_EQ(Loco->EMovementAction, EALS_MovementAction::None);

	// Released while in ragdoll: nothing changes.
	Npc->Cover->OnReferencePointEntered.Broadcast(Npc->Cover);
	// Ragdoll has to start before the point is left, since it is the ragdoll state that makes the
	// release ignored. The point then still counts as taken.
	Npc->Health->OnStartRagdoll.Broadcast();
	Npc->Cover->OnReferencePointLeft.Broadcast(Npc->Cover);
	EXPECT_TRUE(Loco->IsCoverPointTaken());
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Ragdoll);
}

TEST_F(LocomotionStateTest, RagdollGettingUpAndDeathFollowTheAIHealth)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	UALSComponent* Loco = Npc->Locomotion;
	UBaseMovementComponent* Move = Movement(Npc);
	ULocoTestListener* Listener = NewObject<ULocoTestListener>(Npc);
	Loco->OnALSMovementActionChanged.AddDynamic(Listener, &ULocoTestListener::OnState);
	World->Step();

	Npc->Health->OnFaintStart.Broadcast();
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Ragdoll);
	EXPECT_EQ(Move->MovementMode, MOVE_None);
	// A second ragdoll event while already in that state is not announced again, so the listener
	// still holds one entry.
	Npc->Health->OnStartRagdoll.Broadcast();
	EXPECT_EQ(Listener->States.Num(), 1);

	Npc->Health->OnFaintEnd.Broadcast();
	// Coming round saves the ragdoll's last pose under this name, so that an animation can start
	// from how the body lies.
	EXPECT_NE(Anim(Npc)->GetPoseSnapshot(LocomotionNames::RagdollPose()), nullptr);
	EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Grounded);
	// State and action part here: the pawn is grounded and walking again, but the action stays
	// GettingUp until the get-up animation reports its end.
	EXPECT_EQ(Loco->EMovementAction, EALS_MovementAction::GettingUp);
	EXPECT_EQ(Move->MovementMode, MOVE_Walking);

	// Cleared by hand so that the check below can tell that finishing the get-up attaches the
	// movement to the root component again.
	Move->SetUpdatedComponent(nullptr);
	Npc->Health->OnGetUpAnimationFinished.Broadcast();
	EXPECT_EQ(Loco->EMovementAction, EALS_MovementAction::None);
	EXPECT_EQ(Move->UpdatedComponent, Npc->GetRootComponent());

	Npc->Health->OnMakeHimDead.Broadcast();
	EXPECT_FALSE(Loco->IsComponentTickEnabled());
}

TEST_F(LocomotionStateTest, EquippingTakesTheGripsAndTheStairsOfTheWeaponRowUnlessItIsNoWeapon)
{
	UDataTable* WeaponTable = Assets->MakeTable(FALSWeaponAnimations::StaticStruct());
	FALSWeaponAnimations Row;
	Row.StairsMovementConfig.UpMovementSpeedDuringPlayingAnimation = 140.f;
	Row.StairsMovementConfig.WalkDownAnimation = Assets->MakeTurn(1.f, 0.f);
	WeaponTable->AddRow(FName(TEXT("Rifle")), Row);
	ALocoTestCharacter* Npc = AddModelCharacter(true, [&](ALocoTestCharacter& Character) {
		Character.Locomotion->SelectedWeaponAnimationsRow.DataTable = WeaponTable;
		Character.Locomotion->SelectedWeaponAnimationsRow.RowName = FName(TEXT("Rifle"));
	});
	UALSComponent* Loco = Npc->Locomotion;
	ALocoTestWeapon* NoWeapon = World->Spawn<ALocoTestWeapon>();
	Npc->Weapons->WeaponNoWeapon = NoWeapon;

	Npc->Weapons->OnWeaponEquipped.Broadcast(Npc->Weapons, NoWeapon);
	EXPECT_EQ(Loco->EOverlayState, EALS_OverlayState::Default);
	EXPECT_EQ(Loco->GetLeftHandIKReference(), nullptr);

	ALocoTestWeapon* Weapon = EquipWeapon(Npc);
	EXPECT_EQ(Loco->EOverlayState, EALS_OverlayState::Weapon);
	EXPECT_EQ(Loco->GetLeftHandIKReference(), Weapon->LeftGrip);
	EXPECT_EQ(Loco->GetRightHandIKReference(), Weapon->RightGrip);
	// The character set no stairs speeds of its own, so 140 can only come from the "Rifle" row.
	EXPECT_FLOAT_EQ(Loco->StairsAnimationConfig.UpMovementSpeedDuringPlayingAnimation, 140.f);

	// Already holding a weapon: a second equip changes nothing, not even the grips.
	ALocoTestWeapon* Other = World->Spawn<ALocoTestWeapon>();
	// The weapon overlay is what marks the hands as full, so a second announcement is dropped
	// until an unequip has cleared it.
	Npc->Weapons->OnWeaponEquipped.Broadcast(Npc->Weapons, Other);
	EXPECT_EQ(Loco->GetLeftHandIKReference(), Weapon->LeftGrip);

	// Unequipping in the middle of a switch, or the placeholder, keeps the weapon overlay.
	Npc->Weapons->bSwitchingWeapon = true;
	Npc->Weapons->OnWeaponUnequipped.Broadcast(Npc->Weapons, Weapon);
	EXPECT_EQ(Loco->EOverlayState, EALS_OverlayState::Weapon);
	Npc->Weapons->bSwitchingWeapon = false;
	Npc->Weapons->OnWeaponUnequipped.Broadcast(Npc->Weapons, NoWeapon);
	EXPECT_EQ(Loco->EOverlayState, EALS_OverlayState::Weapon);
	// The only one of the three unequips that counts: a real weapon and no switch under way.
	Npc->Weapons->OnWeaponUnequipped.Broadcast(Npc->Weapons, Weapon);
	EXPECT_EQ(Loco->EOverlayState, EALS_OverlayState::Default);

	// On a turret nothing is equipped.
	Loco->SetMovementState(EALS_MovementState::Turret);
	// The overlay was cleared just before, so full hands can't be the reason for refusing this
	// weapon; the turret state is.
	Npc->Weapons->OnWeaponEquipped.Broadcast(Npc->Weapons, Other);
	EXPECT_EQ(Loco->EOverlayState, EALS_OverlayState::Default);
}

TEST_F(LocomotionStateTest, HandIKOffsetsAreTheGripsInTheVirtualHandBones)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	// Relaxed first, so the weapon is not aimed until it is asked for.
	Npc->AI->SetAttitude(EAIAttitude::RELAX);
	World->Step(3);
	// The left grip: the socket "grip" 10 ahead of the weapon, turned 90 degrees; the weapon
	// 10 ahead of the left hand (mesh (30, -20, 135)).
	ALocoTestWeapon* Weapon = EquipWeapon(Npc, FVector(40.0, -20.0, 135.0));
	// The frame lets the mesh and the locomotion update with the weapon in place before the
	// offsets are read.
	World->Step();
	const FTransform Left = Npc->Locomotion->GetLeftHandOffsetIKTransform();
	// Along X the grip is at 40 + 10 = 50 in mesh space and the hand at 30, which leaves 20. The
	// other two axes agree, so they come to 0.
	EXPECT_TRUE(Left.GetLocation().Equals(FVector(20.0, 0.0, 0.0), 1.e-3)) << *Left.GetLocation().ToString();
	EXPECT_NEAR(Left.Rotator().Yaw, 90.0, 1.e-3);
	EXPECT_TRUE(Left.GetScale3D().Equals(FVector::OneVector));

	// The right grip is at its own place, and counts only while aiming.
	EXPECT_TRUE(Npc->Locomotion->GetRightHandOffsetIKTransform().Equals(FTransform::Identity));
	Npc->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
	World->Step();
	// Stops the test here if the pawn is not aiming, because the right offset would then be the
	// identity and the location check would fail for the wrong reason.
	ASSERT_EQ(Npc->Locomotion->ERotationMode, EALS_RotationMode::Aiming);
	const FTransform Right = Npc->Locomotion->GetRightHandOffsetIKTransform();
	// The grip (-5, 0, 2) from the weapon at mesh (40, -20, 135); the gun hand at (30, 20, 135).
	EXPECT_TRUE(Right.GetLocation().Equals(FVector(5.0, -40.0, 2.0), 1.e-3)) << *Right.GetLocation().ToString();

	// A named weapon mesh that is missing gives the world origin in the hand's space.
	Weapon->LeftGrip->SkeletalMeshComponentName = FName(TEXT("Scope"));
	const FTransform HandWorld = Npc->GetMesh()->GetSocketTransform(LocomotionNames::VB_RHS_IkHandL());
	// Not the identity: a grip whose mesh is missing still yields an offset, one that reaches from
	// the hand to the world's origin. The identity is reserved for having no grip, as after the
	// release below.
	const FTransform Missing = Npc->Locomotion->GetLeftHandOffsetIKTransform();
	EXPECT_TRUE(Missing.GetLocation().Equals(HandWorld.InverseTransformPosition(FVector::ZeroVector), 1.e-3));

	Npc->Locomotion->ReleaseHandIKReference();
	EXPECT_TRUE(Npc->Locomotion->GetLeftHandOffsetIKTransform().Equals(FTransform::Identity));
}

TEST_F(LocomotionStateTest, RunningAndSprintingHoldTheAimBackUnlessAllowed)
{
	struct FCase
	{
		EMovementStyle Style;
		bool bAimWhileRunning;
		bool bAimWhileSprinting;
		int32 ExpectedPose;
	};
	// Each gait looks at its own permission. Being allowed to aim while running does not carry
	// over to sprinting, and the last row shows that sprinting does not need the running one.
	const FCase Cases[] = {
		{EMovementStyle::WALK, false, false, 2},
		{EMovementStyle::RUN, false, false, 0},
		{EMovementStyle::RUN, true, false, 2},
		{EMovementStyle::SPRINT, true, false, 0},
		{EMovementStyle::SPRINT, false, true, 2},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("style %d run %d sprint %d"), int32(Case.Style), Case.bAimWhileRunning, Case.bAimWhileSprinting));
		Restart();
		AddBlock(FVector::ZeroVector);
		ALocoTestCharacter* Npc = AddModelCharacter(true, [&](ALocoTestCharacter& Character) {
			Character.Locomotion->bShouldAimWhileRunning = Case.bAimWhileRunning;
			Character.Locomotion->bShouldAimWhileSprinting = Case.bAimWhileSprinting;
		});
		EquipWeapon(Npc);
		Npc->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
		// Tells the locomotion its gait directly. The broadcast comes before the movement input,
		// so the gait is in force from the first moving frame.
		Movement(Npc)->OnMovementStyleChanged.Broadcast(Case.Style);
		for (int32 Frame = 0; Frame < 30; ++Frame)
		{
			Npc->AddMovementInput(FVector(1.0, 0.0, 0.0));
			World->Step();
		}
		// The limit concerns a moving pawn, so the pose says nothing about it unless the pawn
		// really moves. In the raise test a standing pawn aims without touching these flags.
		ASSERT_TRUE(Npc->Locomotion->bIsMoving);
		EXPECT_EQ(Npc->Locomotion->GetWeaponPoseState(), Case.ExpectedPose);
	}
}

TEST_F(LocomotionStateTest, AReactionThatInterruptsStopsTheScriptedAnimationButLocomotionNeverHoldsOne)
{
	AddBlock(FVector::ZeroVector);
	ALocoTestCharacter* Npc = AddModelCharacter();
	// Finds components through the common-action interface, which is how a caller that knows
	// nothing of the locomotion reaches it.
	const TArray<UActorComponent*> Actions = GetAICommonActionComponents(Npc);
	ASSERT_TRUE(Actions.Contains(Npc->Locomotion));
	IAICommonActionInterface* Action = Npc->Locomotion;
	// Reports no action of its own, and therefore lets a reaction through.
	EXPECT_FALSE(Action->IsCommonActionActive());
	EXPECT_TRUE(Action->CanReactDuringCommonAction(EAICommonActionReaction::HitReaction));

	Anim(Npc)->PlayAnimationAsDynamicMontage(nullptr, false, Assets->MakeTurn(2.f, 0.f), FName(TEXT("DefaultSlot")), 0.1f, 0.1f, -1.f,
		ELayeredAnimationPriority::Low, 0.f);
	// Without this check the last expectation would also pass if the animation had never started.
	ASSERT_TRUE(Anim(Npc)->IsPlayingDynamicMontage());
	// The montage was started on the anim instance and not through the locomotion, so the reaction
	// must stop it even though the component reports nothing active.
	Action->OnCommonActionReaction(EAICommonActionReaction::HitReaction);
	EXPECT_FALSE(Anim(Npc)->IsPlayingDynamicMontage());
}
