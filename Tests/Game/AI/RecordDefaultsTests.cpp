// What designers find in freshly made records and AI-side components: the AI rifle's difficulty
// entry, the grenade-throw decision, a waypoint's parameters, the controller's save record, the
// player's gamepad look settings, the AI weapon holder, the weapon synchroniser, the small enemies'
// loot drop, the quadruped boss's health, the rat's animation manager and the heavy machines' tuning
// records.

#include "AI/AIControllerSaveData.h"
#include "AI/AIGlobalDebug.h"
#include "AI/DroneSndMoveToComponent.h"
#include "AI/AIGrenadeThrowControlComponent.h"
#include "AI/WaypointParameters.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/WeaponsSynchronizationComponent.h"
#include "Characters/Components/Health/TarvexHealthComponent.h"
#include "Enemies/RatAnimationManagerComponent.h"
#include "Enemies/SkarnAerialProperties.h"
#include "Enemies/SkarnTankProperties.h"
#include "Player/GamepadAxisSettings.h"
#include "Weapons/Firearms/AIRifleParameters.h"
#include "Weapons/Loot/SmallAILootComponent.h"

#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
// One row of a default check: the label to print, the value read from the record and the value it
// must have. The rows are built from bare braces, so the order of the fields matters: swapping the
// two floats would still compile and only turn the failure message round.
struct FFloatDefault
{
	const TCHAR* Name;
	float Actual;
	float Expected;
};

// Checks the rows with a non-fatal expectation, so a wrong default does not hide the ones after it
// and one run lists them all. The float comparison allows for rounding in the last few bits, which
// the computed cosine among the rows may need.
void ExpectAll(std::initializer_list<FFloatDefault> Defaults)
{
	for (const FFloatDefault& Each : Defaults)
	{
		// A failure from here reports the same source line for every row, so the name is what
		// tells the rows apart.
		EXPECT_FLOAT_EQ(Each.Actual, Each.Expected) << Each.Name;
	}
}
} // namespace

TEST(RecordDefaults, TheAIRecordsStartWithTheirDesignDefaults)
{
	// The records are plain locals: what is read is what their constructors and member
	// initialisers leave, with no asset, world or actor taking part.
	const FAIDifficultyParameters Difficulty;
	EXPECT_EQ(Difficulty.AIHitDamage, 10);
	const FAIGreanadeThrowConfig Grenades;
	EXPECT_TRUE(Grenades.bShouldAutomaticallyThrowGrenades);
	const FWaypointParameters Waypoint;
	// The paired limits keep their minimum below their maximum: 1 to 2 for bursts and for idling,
	// 7 to 14 for the time between grenade considerations, 500 to 1000 for the distance. A change
	// to one end should keep that order.
	ExpectAll({
		{TEXT("AIMinBurstTime"), Difficulty.AIMinBurstTime, 1.f},
		{TEXT("AIMaxBurstTime"), Difficulty.AIMaxBurstTime, 2.f},
		{TEXT("AIMinIdleTime"), Difficulty.AIMinIdleTime, 1.f},
		{TEXT("AIMaxIdleTime"), Difficulty.AIMaxIdleTime, 2.f},
		{TEXT("MinTimeToConsiderThrowingGrenade"), Grenades.MinTimeToConsiderThrowingGrenade, 7.f},
		{TEXT("MaxTimeToConsiderThrowingGrenade"), Grenades.MaxTimeToConsiderThrowingGrenade, 14.f},
		{TEXT("MinDistanceToTargetToConsiderThrowingGrenade"), Grenades.MinDistanceToTargetToConsiderThrowingGrenade, 500.f},
		{TEXT("MaxDistanceToTargetToConsiderThrowingGrenade"), Grenades.MaxDistanceToTargetToConsiderThrowingGrenade, 1000.f},
		{TEXT("WaypointWaitTime"), Waypoint.WaypointWaitTime, 1.f},
		{TEXT("WaypointRadius"), Waypoint.WaypointRadius, 20.f},
		{TEXT("WaypointRandomLocationRadius"), Waypoint.WaypointRandomLocationRadius, 0.f},
		{TEXT("CurveTurningMultiplier"), Waypoint.CurveTurningMultiplier, 0.5f},
	});

	// A waypoint with defaults waits a second and leaves on time-out, keeping the AI's own ways.
	EXPECT_EQ(Waypoint.LeaveCondition, EWaypointLeaveCondition::TimeOut);
	EXPECT_EQ(Waypoint.WaypointAnimation, nullptr);
	EXPECT_FALSE(Waypoint.bDontEndAnimationOnLeaveWaypoint);
	EXPECT_FALSE(Waypoint.Trigger.IsValid());
	EXPECT_TRUE(Waypoint.bShouldApproachSmoothly);
	EXPECT_TRUE(Waypoint.bOrientRotationToMovement);
	EXPECT_FALSE(Waypoint.bShouldConsumeIfBackGround);
	// Curve turning starts at ENABLE, unlike the stance, attitude, aiming pose and movement styles
	// below, which start at DEFAULT. Bringing it in line with them would fail here.
	EXPECT_EQ(Waypoint.EnableCurveTurning, ESwitchWithDefault::ENABLE);
	EXPECT_EQ(Waypoint.Stance, EStance::DEFAULT);
	EXPECT_EQ(Waypoint.AIAttitude, EAIAttitude::DEFAULT);
	EXPECT_EQ(Waypoint.MandatoryAimingPoseInAggressiveState, ESwitchWithDefault::DEFAULT);
	EXPECT_EQ(Waypoint.MovementStyleIn, EMovementStyle::DEFAULT);
	EXPECT_EQ(Waypoint.MovementStyleOut, EMovementStyle::DEFAULT);

	// A fresh save record has cached nothing.
	const FAIControllerSaveData Save;
	// 255 stands for "nothing cached" in these three fields, so a record that is merely zeroed
	// does not pass as a fresh one.
	EXPECT_EQ(Save.CachedWaypointParams.Attitude, 255);
	EXPECT_EQ(Save.CachedWaypointParams.Stance, 255);
	EXPECT_EQ(Save.CachedWaypointParams.MovementStyle, 255);
	EXPECT_TRUE(Save.TransformToSave.Equals(FTransform::Identity));
	EXPECT_EQ(Save.WaypointToSave, nullptr);
	EXPECT_EQ(Save.WaypointSystem, EWaypointSystem::RANDOM);
	// The saved stance and attitude start at real values, WATCHFUL and RELAX, whereas the
	// waypoint's own fields above start at DEFAULT.
	EXPECT_EQ(Save.StanceToSave, EStance::WATCHFUL);
	EXPECT_EQ(Save.AttitudeToSave, EAIAttitude::RELAX);
}

// "Twice" is about size: the pitch scale is -2 against a yaw scale of 1, and the minus sign is
// part of the default. "At rest" means both acceleration times are 0 and both acceleration values
// are 1, with no curve set.
TEST(RecordDefaults, TheGamepadLooksUpWithTwiceThePitchScaleAndTheAccelerationStartsAtRest)
{
	const FGamepadAxisSettings Pad;
	EXPECT_EQ(Pad.GamepadYawAccelerationCurve, nullptr);
	EXPECT_EQ(Pad.GamepadPitchAccelerationCurve, nullptr);
	ExpectAll({
		{TEXT("PadCursorMul"), Pad.PadCursorMul, 0.45f},
		{TEXT("SpeedUpTurningOnPadInputTreshold"), Pad.SpeedUpTurningOnPadInputTreshold, 0.9f},
		{TEXT("UpperBoundIfLowerThanTresholdX"), Pad.UpperBoundIfLowerThanTresholdX, 0.f},
		{TEXT("UpperBoundIfLowerThanTresholdY"), Pad.UpperBoundIfLowerThanTresholdY, 0.f},
		{TEXT("GamepadInputPitchScale"), Pad.GamepadInputPitchScale, -2.f},
		{TEXT("GamepadInputYawScale"), Pad.GamepadInputYawScale, 1.f},
		{TEXT("InternalGamepadInputYawScale"), Pad.InternalGamepadInputYawScale, 1.f},
		{TEXT("InternalGamepadInputPitchScale"), Pad.InternalGamepadInputPitchScale, 1.f},
		{TEXT("AimingPadRotationMultiplier"), Pad.AimingPadRotationMultiplier, 0.8f},
		{TEXT("AimingSprintMultiplier"), Pad.AimingSprintMultiplier, 0.6f},
		{TEXT("YawAccelerationTime"), Pad.YawAccelerationTime, 0.f},
		{TEXT("YawAccelerationValue"), Pad.YawAccelerationValue, 1.f},
		{TEXT("PitchAccelerationTime"), Pad.PitchAccelerationTime, 0.f},
		{TEXT("PitchAccelerationValue"), Pad.PitchAccelerationValue, 1.f},
	});
	// The scales are read-only to scripts; the rest is not theirs at all.
	const UScriptStruct* Struct = FGamepadAxisSettings::StaticStruct();
	// The properties are looked up by their name as text, so renaming a field compiles and shows
	// only here, as a null result. The fatal assertion then leaves the whole test before the null
	// pointer is used.
	for (const TCHAR* Name : {TEXT("GamepadInputPitchScale"), TEXT("GamepadInputYawScale"), TEXT("InternalGamepadInputYawScale"), TEXT("InternalGamepadInputPitchScale")})
	{
		const FProperty* Property = Struct->FindPropertyByName(Name);
		ASSERT_NE(Property, nullptr) << Name;
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly)) << Name;
	}
	const FProperty* Mul = Struct->FindPropertyByName(TEXT("PadCursorMul"));
	ASSERT_NE(Mul, nullptr);
	// This field is reflected, since the lookup found it, but Blueprints cannot see it. That
	// differs from the next check, where reflection knows nothing of the field.
	EXPECT_FALSE(Mul->HasAnyPropertyFlags(CPF_BlueprintVisible));
	// Null is the wanted result. A name that no longer exists gives null as well, so a rename of
	// the field has to be carried into this string by hand.
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("YawAccelerationValue")), nullptr) << "not reflected";
}

// Reads the class default objects, so nothing is spawned, registered or initialised for play, and
// the values are those the constructors set. These objects are shared by the whole process, which
// is why they are only read, through const pointers.
TEST(RecordDefaults, TheAIComponentsStartWithTheirDesignDefaults)
{
	const UAIWeaponComponent* Weapons = GetDefault<UAIWeaponComponent>();
	const USmallAILootComponent* Loot = GetDefault<USmallAILootComponent>();
	// The cosine row ties the getter to the angle: 30 degrees must give about 0.866. Taking 30 as
	// radians would give about 0.154, and halving the cone first about 0.966. As it is asked of
	// the default object, the getter has to be right without any start of play.
	ExpectAll({
		{TEXT("EnemyShootingCone"), Weapons->EnemyShootingCone, 30.f},
		{TEXT("AllyShootingCone"), Weapons->AllyShootingCone, 1.f},
		{TEXT("DamageDealtMultiplier"), Weapons->DamageDealtMultiplier, 1.f},
		{TEXT("enemy cone cosine"), Weapons->GetEnemyConeCos(), FMath::Cos(FMath::DegreesToRadians(30.f))},
		{TEXT("LootDesiredMaxDrawDistance"), Loot->LootDesiredMaxDrawDistance, 1500.f},
		{TEXT("CleanUpTime"), Loot->CleanUpTime, 1.f},
	});
	EXPECT_TRUE(Weapons->ShootPenetrableActorTags.IsEmpty());
	EXPECT_FALSE(Weapons->bCanShootThroughPenetrableObjects);
	EXPECT_EQ(Loot->LootScale, FVector(1.0, 1.0, 1.0));
	EXPECT_EQ(Loot->LootTranslation, FVector::ZeroVector);
	EXPECT_FALSE(Loot->PrimaryComponentTick.bCanEverTick) << "never ticks";

	const UWeaponsSynchronizationComponent* Sync = GetDefault<UWeaponsSynchronizationComponent>();
	EXPECT_TRUE(Sync->bUseSynchronization);
	EXPECT_TRUE(Sync->SynchronizedWeaponComponents.IsEmpty());
	// Both flags are needed: the first lets the component tick at all, the second makes the engine
	// call its InitializeComponent. They share one expectation, so a failure does not say which of
	// them is off.
	EXPECT_TRUE(Sync->PrimaryComponentTick.bCanEverTick && Sync->bWantsInitializeComponent);
	// With no weapon components in the list, the count has to come out as zero, even on the
	// default object.
	EXPECT_EQ(Sync->GetShootingWeaponCount(), 0);

	// The drones' secondary move-to is built as its base; the AI debug switches as any component.
	const UAISndMoveToComponent* Base = GetDefault<UAISndMoveToComponent>();
	// The expected values come from the base class's default object, not from constants. The base
	// may change its flags freely; the test fails only when the drone's component stops following
	// it.
	const UDroneSndMoveToComponent* Drone = GetDefault<UDroneSndMoveToComponent>();
	EXPECT_EQ(Drone->bAutoActivate, Base->bAutoActivate);
	EXPECT_EQ(Drone->PrimaryComponentTick.bCanEverTick, Base->PrimaryComponentTick.bCanEverTick);
	EXPECT_EQ(Drone->bWantsInitializeComponent, Base->bWantsInitializeComponent);
	EXPECT_FALSE(GetDefault<UAIGlobalDebug>()->PrimaryComponentTick.bCanEverTick);

	const UTarvexHealthComponent* Tarvex = GetDefault<UTarvexHealthComponent>();
	EXPECT_TRUE(Tarvex->DeathTransform.Equals(FTransform::Identity));
	EXPECT_TRUE(Tarvex->bSpawnDeadBodyAfterLoad);
	EXPECT_EQ(Tarvex->FinishedDeathAnim, nullptr);
	const FProperty* Saved = UTarvexHealthComponent::StaticClass()->FindPropertyByName(TEXT("DeathTransform"));
	ASSERT_NE(Saved, nullptr);
	// A save-game archive skips properties without this flag, so losing it would drop the death
	// transform from saves without any error.
	EXPECT_TRUE(Saved->HasAnyPropertyFlags(CPF_SaveGame));

	// The rat's animation manager never ticks and offers its five events to Blueprints.
	const URatAnimationManagerComponent* Rat = GetDefault<URatAnimationManagerComponent>();
	EXPECT_FALSE(Rat->PrimaryComponentTick.bCanEverTick);
	EXPECT_FALSE(Rat->PrimaryComponentTick.bStartWithTickEnabled);
	// The event names are text as well, so a renamed event ends the test at the assertion below,
	// with its name in the message. The flag checked is the one that lets a Blueprint bind to the
	// event.
	for (const TCHAR* Event : {TEXT("OnAlerted"), TEXT("OnDecisionMade"), TEXT("OnReceiveAnimationFromPool"), TEXT("OnInThreatsSight"), TEXT("OnHideInHole")})
	{
		const FProperty* Property = URatAnimationManagerComponent::StaticClass()->FindPropertyByName(Event);
		ASSERT_NE(Property, nullptr) << Event;
		EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_BlueprintAssignable)) << Event;
	}
	// Pins the numbers behind the enumerators. An entry inserted ahead of TURN would move it from
	// 5 to 6, and any number kept elsewhere would then mean another decision.
	EXPECT_EQ(uint8(ERatMovementDecision::TURN), 5);
	EXPECT_EQ(uint8(ERatTurn::TURN_RIGHT), 2);
}

TEST(RecordDefaults, TheHeavyMachinesTuningRecordsStartWithTheirDesignDefaultsInOrder)
{
	// Joins the names of a struct's reflected properties with spaces, in the order reflection
	// walks them, which is the order of declaration. Adding, removing, renaming or moving a
	// property therefore changes the text, while a member outside reflection leaves it as it was.
	auto Names = [](UScriptStruct* Struct) {
		TArray<FString> Found;
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Found.Add(It->GetName());
		}
		return FString::Join(Found, TEXT(" "));
	};
	// The compiler glues the adjacent literals together, so each piece but the last must end in a
	// space to match the joined names. FString equality ignores case, so a change of case alone
	// does not show here.
	EXPECT_EQ(Names(FSkarnAerialProperties::StaticStruct()),
		TEXT("LightLPatrol LightRPatrol DodgeAnims WaypointReachedAnim MinVisualAttentionToAbortScaning CircleRadius1 CircleRadius2 ")
		TEXT("FlyingHeightGround FlyingHeightAbsolute FlyingHeightVariation FightOrigin FightOriginActor MinFocusAngle MaxFocusAngle ")
		TEXT("RocketsShootingDelay RocketsShootingParameters"));
	// The out-of-fight sensors' angle is not reflected: neither saved nor shown.
	EXPECT_EQ(Names(FSkarnTankProperties::StaticStruct()),
		TEXT("LightLPatrol LightRPatrol BodyPatrol FrozenAnimOff FrozenAnimOn FrozenTimeInFight TrackHitCountBeforeDestroy LeftMuzzleName ")
		TEXT("RightMuzzleName SecondStatePlasmaROF SecondStateFakeROF FPPCameraShakeRadiusBase FPPCameraShakeRadiusMax FPPCameraShakePowerBase ")
		TEXT("FPPCameraShakePowerMin CameraShake InFightSensorsAngle FirstStateRocketsIdle SecondStateRocketsIdle RocketsShootingParameters bUseMultiTargets"));

	// The lists above cover names and order, these two locals the values. OutOfFightSensorsAngle
	// can be checked only this way, as a direct member read, because it is absent from the tank's
	// list.
	const FSkarnAerialProperties Aerial;
	const FSkarnTankProperties Tank;
	ExpectAll({
		{TEXT("MinVisualAttentionToAbortScaning"), Aerial.MinVisualAttentionToAbortScaning, 10.f},
		{TEXT("CircleRadius1"), Aerial.CircleRadius1, 1500.f},
		{TEXT("CircleRadius2"), Aerial.CircleRadius2, 3000.f},
		{TEXT("FlyingHeightGround"), Aerial.FlyingHeightGround, 2500.f},
		{TEXT("FlyingHeightAbsolute"), Aerial.FlyingHeightAbsolute, 2500.f},
		{TEXT("FlyingHeightVariation"), Aerial.FlyingHeightVariation, 500.f},
		{TEXT("MinFocusAngle"), Aerial.MinFocusAngle, -45.f},
		{TEXT("MaxFocusAngle"), Aerial.MaxFocusAngle, 30.f},
		{TEXT("RocketsShootingDelay"), Aerial.RocketsShootingDelay, 20.f},
		{TEXT("FrozenTimeInFight"), Tank.FrozenTimeInFight, 7.f},
		{TEXT("SecondStatePlasmaROF"), Tank.SecondStatePlasmaROF, 300.f},
		{TEXT("SecondStateFakeROF"), Tank.SecondStateFakeROF, 300.f},
		{TEXT("FPPCameraShakeRadiusBase"), Tank.FPPCameraShakeRadiusBase, 700.f},
		{TEXT("FPPCameraShakeRadiusMax"), Tank.FPPCameraShakeRadiusMax, 1200.f},
		{TEXT("FPPCameraShakePowerBase"), Tank.FPPCameraShakePowerBase, 1.f},
		{TEXT("FPPCameraShakePowerMin"), Tank.FPPCameraShakePowerMin, 0.1f},
		{TEXT("InFightSensorsAngle"), Tank.InFightSensorsAngle, 45.f},
		{TEXT("OutOfFightSensorsAngle"), Tank.OutOfFightSensorsAngle, 30.f},
		{TEXT("FirstStateRocketsIdle"), Tank.FirstStateRocketsIdle, 40.f},
		{TEXT("SecondStateRocketsIdle"), Tank.SecondStateRocketsIdle, 20.f},
	});
	// Not the zero vector: the AI system's invalid location, so scripts can tell "not set".
	EXPECT_EQ(Aerial.FightOrigin, FVector(double(3.4028235e38f)));
	// All three components hold the largest float widened to double; the largest double would not
	// compare equal. A reader that tests for zero would take this value for a real place, so it
	// must compare with the invalid location.
	EXPECT_FALSE(Aerial.FightOrigin.IsZero());
	EXPECT_FALSE(Aerial.FightOriginActor.IsValid());
	EXPECT_TRUE(Aerial.DodgeAnims.IsEmpty());
	EXPECT_EQ(Tank.TrackHitCountBeforeDestroy, 3);
	EXPECT_EQ(Tank.LeftMuzzleName, FName(TEXT("MuzzleSocket")));
	// The right muzzle is compared with the left, which was just checked against its literal, so
	// both start on the same socket name.
	EXPECT_EQ(Tank.RightMuzzleName, Tank.LeftMuzzleName);
	EXPECT_TRUE(Tank.bUseMultiTargets);
	EXPECT_EQ(Tank.CameraShake, nullptr);
	// Both machines embed the same rocket record. A default changed in that type fails twice,
	// while one overridden by a single machine fails once.
	for (const FRocketsShootingParameters* Rockets : {&Aerial.RocketsShootingParameters, &Tank.RocketsShootingParameters})
	{
		EXPECT_EQ(Rockets->RocketsMontage, nullptr);
		EXPECT_EQ(Rockets->RocketsPerSet, 0);
	}
}
