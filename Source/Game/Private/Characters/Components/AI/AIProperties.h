/*
 * Holds settings and no behaviour beyond constructors, so each value takes effect through the
 * components that read it. The smaller structs are nested by value: assigning one FAIProperties to
 * another copies its patrol, dodge and target settings with its arrays and map, after which the
 * two copies change independently, while the actors, montages and classes they refer to stay
 * shared. Many settings work in groups, either a switch followed by the values it governs or a
 * lower and an upper bound, so whoever edits one must keep its partners in step. A running
 * component that has already sampled a value does not notice a later write to the record.
 */
#pragma once

// FAIProperties: the tuning record of one AI pawn: patrol and waypoints, hearing and sight,
// attention, combat timing, strafing, dodging, circle positioning, path costs, team, grouping,
// target switching and damage control. Every AI component holds one, so does every AI controller
// (which applies its copy to the pawn) and every spawn point that hands one to what it spawns.
// Distances are world units, times seconds, angles degrees, attention on the 0-100 scale.

#include "CoreMinimal.h"
#include "AI/FindNextTargetStrategy.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/AI/BasicDodgeConfig.h"
#include "Characters/Components/AI/TargetsManagerConfig.h"
#include "Characters/Components/AI/WaypointProperties.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"

#include "AIProperties.generated.h"

// Forward declarations are enough for these two, since the record holds just pointers to them. The
// structs kept by value, such as FWaypointProperties and FBasicDodgeConfig, need their full
// headers above.
class AAIWaypoint;
class UAnimMontage;

// Random patrol round a point: how long the pawn stays at each point and how far it goes.
USTRUCT(BlueprintType)
struct FRandomPoints
{
	GENERATED_BODY()

	FRandomPoints() = default;
	// All five arguments are floats, so two swapped ones still compile; check the order at each
	// call. bShouldMoveSmoothly is no parameter and stays false until it is set on the finished
	// struct.
	FRandomPoints(float InLocationTimeMin, float InLocationTimeMax, float InRadius, float InAcceptanceRadius, float InMinimalRadius)
		: LocationTimeMin(InLocationTimeMin)
		, LocationTimeMax(InLocationTimeMax)
		, Radius(InRadius)
		, AcceptanceRadius(InAcceptanceRadius)
		, MinimalRadiusInRandomCircle(InMinimalRadius)
	{
	}

	// Lower bound of the stay, to be kept at or below LocationTimeMax. Both start at 0, a range
	// that holds no waiting time at all.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float LocationTimeMin = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float LocationTimeMax = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float Radius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	bool bShouldMoveSmoothly = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float AcceptanceRadius = 0.f;

	// Inner bound of the circle, to be kept below Radius: with 200 here and a Radius of 800, a
	// ring 600 units wide is left to pick from.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float MinimalRadiusInRandomCircle = 0.f;
};

// The background patrol that keeps a pawn busy between its foreground orders.
USTRUCT(BlueprintType)
struct FSoftBackgroundWaypointParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float SoftBackgroundWaypointUpdateInterval = 1.f;

	// Switch for DistanceToDiscardWaypoint, which keeps its value while this is off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	bool bCheckDistanceToDiscardWaypoint = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float DistanceToDiscardWaypoint = 1000.f;

	// Goes with AcceptableDifferenceBetweenFloorLevels: at its default of 100, heights of 0 and 80
	// count as the same floor, heights of 0 and 150 do not.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	bool bOnlyDiscardWhenOnTheSameFloor = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Patrol")
	float AcceptableDifferenceBetweenFloorLevels = 100.f;
};

// How fast attention grows with a target seen up to MaxDistance away.
USTRUCT(BlueprintType)
struct FVisibilityTreshold
{
	GENERATED_BODY()

	FVisibilityTreshold() = default;
	// Distance comes first, multiplier second: (1500, 2) stands for double growth up to 1500
	// units. Both are floats, so the compiler does not catch a swap.
	FVisibilityTreshold(float InMaxDistance, float InAttentionMultiplier)
		: MaxDistance(InMaxDistance)
		, AttentionMultiplier(InAttentionMultiplier)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sight")
	float MaxDistance = 0.f;

	// 1 is neutral. Against a growth of 40 points a second, 0.5 leaves 20 and 0 leaves none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sight")
	float AttentionMultiplier = 1.f;
};

// The in-class values below are applied before the body of the default constructor, which is
// defined out of line and may replace them. Look there too before relying on a default.
USTRUCT(BlueprintType)
struct FAIProperties
{
	GENERATED_BODY()

	FAIProperties();

	// ---- Patrol and waypoints ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	EWaypointSystem WaypointSystem = EWaypointSystem::PREDEFINED;

	// Starts with zero times and radii from the defaults of FRandomPoints, so a random patrol
	// needs it filled in.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Patrol")
	FRandomPoints RandomPoints;

	// A separate record for the alerted pawn: a change to RandomPoints does not carry over, so
	// tune both.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Patrol")
	FRandomPoints RandomPointsAlert;

	// Names a class, not an instance, and is null until chosen. The editor offers
	// UFindNextTargetStrategy and its subclasses.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TSubclassOf<UFindNextTargetStrategy> FindNextTargetStrategyClass;

	// Points at an actor in a level, so it is set on a placed instance or at run time; the
	// defaults of a Blueprint asset cannot refer to one. Null until then.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TObjectPtr<AAIWaypoint> StartingWaypoint;

	// The UPROPERTY mark keeps the listed montages from being garbage collected while the record's
	// owner lives. These are hard references, so the montages load together with whatever asset
	// holds the record.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TArray<TObjectPtr<UAnimMontage>> DefaultWaypointAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TArray<TObjectPtr<UAnimMontage>> LookAroundAnimations;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TArray<TObjectPtr<UAnimMontage>> LookAroundAggressiveAnimations;

	// The entries are values, not shared objects: a copied record gets its own list, and editing
	// that leaves the source's list as it was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	TArray<FWaypointProperties> Waypoints;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	float PatrolTimeLimitWhenAlerted = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	FSoftBackgroundWaypointParameters SoftBackgroundWaypointParameters;

	// ---- Hearing and sight ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float HearingThreshold = 1400.f;

	// Far wider than HearingThreshold: at the defaults, a noise 5000 units away lies beyond the
	// 1400 of that one but within the 10000 of this one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float LOSHearingThreshold = 10000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float HearingMultiplierWhenClose = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float DecoyDeafingTime = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float PeripheralVisionAngle = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float AdditionalVisionAngle = 0.f;

	// Goes with AdditionalVisionAngle. Both start at 0, which means no extra angle and no increase
	// within it, so set the two together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float MaxVisibilityIncreaseWhenInAdditionalAngles = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float PawnCloseTreshold = 200.f;

	// By increasing MaxDistance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	TArray<FVisibilityTreshold> VisibilityTresholds;

	// Times the farthest visibility threshold gives the lose-sight radius while aggressive; 0
	// leaves the radius alone. Code only: not edited, not saved.
	float AggressiveSightRangeMultiplier = 5.f;

	// 1 would make crouching no different; the default halves the value it scales.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	float VisibilityTresholdsMultiplierCrouching = 0.5f;

	// ---- Attention ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	uint8 SoundAttentionLowThreshold = 50;

	// Keep it above SoundAttentionLowThreshold, or the band between the two vanishes. Both are
	// bytes, so they take whole numbers, and the attention scale uses 0 to 100 of the possible 0
	// to 255.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	uint8 SoundAttentionHighThreshold = 90;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	uint8 VisualAttentionLowThreshold = 50;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float MinNoiseTreshold = 0.f;

	// At 10 points a second, falling from the high threshold of 90 to the low one of 50 takes 4
	// seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float SoundAttentionDecreasePerSecond = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float VisualAttentionDecreasePerSecond = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	bool bGoDirectlyToAggressiveAIStateOnVisualContact = false;

	// At 40 points a second and a multiplier of 1, attention climbs from 0 to the visual threshold
	// of 50 in 1.25 seconds. Raising the threshold or lowering this rate lengthens that delay.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float VisualAttentionIncreasePerSecond = 40.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float VisualAttentionIncreasePerSecondWhenClose = 10.f;

	// Ignoring decay, two steps of 25 reach the low sound threshold of 50, and the fourth passes
	// the high one of 90.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float AttentionIncreaseWithNoise = 25.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float ExplosionIgnoreHearingThreshold = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float InstigatorLocationBoxDisorderSize = 1000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Attention")
	float AlertBroadcastRadius = 1000.f;

	// ---- Combat ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	float SpreadAimingMultiplayer = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	float TimeToLoseTargetCharacter = 1.f;

	// Switch for the probability and duration below. The probability runs from 0 to 1, so 0.5 is
	// an even chance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	bool bEnableOverkill = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	float OverkillProbability = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	float OverkillDuration = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float DistanceToHostile = 400.f;

	// Keep it below DistanceToHostile; the defaults of 150 and 400 leave a band of 250 units
	// between them.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float TooCloseDist = 150.f;

	// ---- Stance and attitude ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Attitude")
	EStance Stance = EStance::WATCHFUL;

	// The weapon component samples this once at BeginPlay and starts fire just while it is
	// AGGRESSIVE. Later changes reach it through OnAttitudeChanged, so writing this field alone
	// during play leaves the weapon's behaviour as it was.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Attitude")
	EAIAttitude AiAttitude = EAIAttitude::AGGRESSIVE;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Attitude")
	bool bCanBeRelaxed = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Attitude")
	bool bResetLookAtOnLostContact = false;

	// ---- Positions and shooting ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	float LookForNewShootingPosDelay = 5.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	bool bCleanBody = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	bool bMoveWhenBlocking = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float MoveDistanceWhenBlocking = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	bool bFocusOnTarget = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	int32 ConeAngleWhenBlocking = 90;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float DelayToChangeTargetAfterKill = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float DelayToChangeShootingLocation = 5.f;

	// (min, max) seconds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	FVector2D TimeToStopShootingMinMax = FVector2D(1.0, 2.0);

	// Applied to the default range of 1 to 2 seconds, 0.15 gives pauses of 0.15 to 0.3 seconds.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float TimeToStopShootingAgainstAITargetsMultiplier = 0.15f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Combat")
	float TimeToClearChainDamageFromTarget = 5.f;

	// ---- Strafing and dodging ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Strafe")
	bool bShouldUseStrafeLogicInFight = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Strafe")
	float StrafeInFightDamageThreshold = 180.f;

	// Works against StrafeInFightDamageThreshold: at 50 a second, a stored 180 drains in 3.6
	// seconds, so slow, spread-out damage may never add up to the threshold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Strafe")
	float StrafeInFightDamageDecreasePerSecond = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Strafe")
	float StrafeInFightLockTime = 8.f;

	// Starts true, unlike the override switches for target switching and damage control, so a
	// fresh record already brings its own dodge settings. Blueprint graphs cannot read or write
	// it.
	UPROPERTY(EditAnywhere, Category = "AI|Dodge")
	bool bOverrideBasicDodgeConfig = true;

	UPROPERTY(EditAnywhere, Category = "AI|Dodge")
	FBasicDodgeConfig BasicDodgeConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	bool bAttackOnlyIfStationary = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Combat")
	float StationaryAttackDuration = 3.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	bool bAllowAnimationTurningOnWaypoints = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Patrol")
	bool bAllowCurveTurningOnlyOnWaypoints = true;

	// ---- Circle round the target and path costs ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	bool bCoordinateSectorsWithLeader = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	float DesiredAngleSpanOnCircle = 10.f;

	// Compare it with DesiredAngleSpanOnCircle: 10 degrees cover about 70 units of arc at a radius
	// of 400 and reach 150 units near a radius of 860. Closer in than that, this distance is the
	// stricter of the two.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Circle")
	float MinimumDistanceOnCircle = 150.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Navigation")
	float DynamicCostPathAvoidingRadius = 400.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Navigation")
	float DynamicCostPathFactor = 2000000.f;

	// ---- Saving, battle and leash ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	bool bSaveTransform = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	bool bBattleMode = false;

	// The pawn is held on a leash instead of by fight areas.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	bool bUseLeashingSystem = false;

	// ---- Team and groups ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Team")
	EAITeamIdByType TeamType = EAITeamIdByType::NOT_DEFINED;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Group")
	bool bAllowTargetAlertsFromGroupLeader = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Group")
	bool bAutomaticallyGroupAI = false;

	// Goes with bAutomaticallyGroupAI, which is off by default.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Group")
	float GroupSearchRadius = 2000.f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Group")
	FName GroupTag;

	// ---- Target switching ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Targets")
	bool bOverrideSwitchTargetsManagerConfig = false;

	// Exists with its own defaults even while bOverrideSwitchTargetsManagerConfig is false, so
	// filled-in values alone do not show that the override is on.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI|Targets")
	FTargetsManagerConfig SwitchTargetsManagerConfig;

	// ---- Kind and damage control ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	EAIType AIType = EAIType::Default;

	UPROPERTY(EditAnywhere, Category = "AI|Damage")
	bool bCanBeDamagedByFriendly = false;

	UPROPERTY(EditAnywhere, Category = "AI|Damage")
	bool bOverrideDamageControlConfig = false;

	// Holds one entry per name; adding a name again replaces its value. FName keys ignore case, so
	// two spellings that differ just in case are the same key.
	UPROPERTY(EditAnywhere, Category = "AI|Damage")
	TMap<FName, EAICriticallyDamaged> OverrideDamageControlMap;
};
