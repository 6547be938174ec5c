#pragma once

// The small enums and rule structs shared by actors, components, spawning and movement.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "EngineTypes.generated.h"

// Why an actor or component stops playing.
UENUM(BlueprintType)
namespace EEndPlayReason
{
	enum Type
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

// How one part of a transform (location, rotation or scale) is treated when attaching.
UENUM()
enum class EAttachmentRule : uint8
{
	// Keeps the relative transform as the new relative transform.
	KeepRelative,
	// Keeps the world transform; the relative transform is worked out from the new parent.
	KeepWorld,
	// Snaps to the parent (or socket): the relative part becomes identity.
	SnapToTarget,
};

struct FAttachmentTransformRules
{
	static const FAttachmentTransformRules KeepRelativeTransform;
	static const FAttachmentTransformRules KeepWorldTransform;
	static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	static const FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule, EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

UENUM()
enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
};

struct FDetachmentTransformRules
{
	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
		: LocationRule(InRule)
		, RotationRule(InRule)
		, ScaleRule(InRule)
		, bCallModify(bInCallModify)
	{
	}

	FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule, bool bInCallModify)
		: LocationRule(InLocationRule)
		, RotationRule(InRotationRule)
		, ScaleRule(InScaleRule)
		, bCallModify(bInCallModify)
	{
	}

	// The matching detachment of an attachment: snapping detaches keeping the world transform.
	explicit FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify);

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;
	bool bCallModify;
};

// Space a socket or component transform is asked for in.
UENUM()
enum ERelativeTransformSpace
{
	RTS_World,
	RTS_Actor,
	RTS_Component,
	RTS_ParentBoneSpace,
};

UENUM(BlueprintType)
namespace EComponentMobility
{
	enum Type
	{
		Static,
		Stationary,
		Movable,
	};
}

UENUM(BlueprintType)
namespace ECollisionEnabled
{
	enum Type
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
		ProbeOnly,
		QueryAndProbe,
	};
}

// True when the setting takes part in queries (traces and overlaps).
FORCEINLINE bool CollisionEnabledHasQuery(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics || CollisionEnabled == ECollisionEnabled::QueryAndProbe;
}

FORCEINLINE bool CollisionEnabledHasPhysics(ECollisionEnabled::Type CollisionEnabled)
{
	return CollisionEnabled == ECollisionEnabled::PhysicsOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

UENUM(BlueprintType)
enum ECollisionChannel
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_EngineTraceChannel1,
	ECC_EngineTraceChannel2,
	ECC_EngineTraceChannel3,
	ECC_EngineTraceChannel4,
	ECC_EngineTraceChannel5,
	ECC_EngineTraceChannel6,
	ECC_GameTraceChannel1,
	ECC_GameTraceChannel2,
	ECC_GameTraceChannel3,
	ECC_GameTraceChannel4,
	ECC_GameTraceChannel5,
	ECC_GameTraceChannel6,
	ECC_GameTraceChannel7,
	ECC_GameTraceChannel8,
	ECC_GameTraceChannel9,
	ECC_GameTraceChannel10,
	ECC_GameTraceChannel11,
	ECC_GameTraceChannel12,
	ECC_GameTraceChannel13,
	ECC_GameTraceChannel14,
	ECC_GameTraceChannel15,
	ECC_GameTraceChannel16,
	ECC_GameTraceChannel17,
	ECC_GameTraceChannel18,
	ECC_OverlapAll_Deprecated,
	ECC_MAX,
};

// Object types and trace channels as the blueprint-facing query enums: entry N stands for the
// N-th object type or trace channel in the collision profile's ordering (UCollisionProfile converts).
UENUM(BlueprintType)
enum EObjectTypeQuery
{
	ObjectTypeQuery1,
	ObjectTypeQuery2,
	ObjectTypeQuery3,
	ObjectTypeQuery4,
	ObjectTypeQuery5,
	ObjectTypeQuery6,
	ObjectTypeQuery7,
	ObjectTypeQuery8,
	ObjectTypeQuery9,
	ObjectTypeQuery10,
	ObjectTypeQuery11,
	ObjectTypeQuery12,
	ObjectTypeQuery13,
	ObjectTypeQuery14,
	ObjectTypeQuery15,
	ObjectTypeQuery16,
	ObjectTypeQuery17,
	ObjectTypeQuery18,
	ObjectTypeQuery19,
	ObjectTypeQuery20,
	ObjectTypeQuery21,
	ObjectTypeQuery22,
	ObjectTypeQuery23,
	ObjectTypeQuery24,
	ObjectTypeQuery25,
	ObjectTypeQuery26,
	ObjectTypeQuery27,
	ObjectTypeQuery28,
	ObjectTypeQuery29,
	ObjectTypeQuery30,
	ObjectTypeQuery31,
	ObjectTypeQuery32,
	ObjectTypeQuery_MAX,
};

UENUM(BlueprintType)
enum ETraceTypeQuery
{
	TraceTypeQuery1,
	TraceTypeQuery2,
	TraceTypeQuery3,
	TraceTypeQuery4,
	TraceTypeQuery5,
	TraceTypeQuery6,
	TraceTypeQuery7,
	TraceTypeQuery8,
	TraceTypeQuery9,
	TraceTypeQuery10,
	TraceTypeQuery11,
	TraceTypeQuery12,
	TraceTypeQuery13,
	TraceTypeQuery14,
	TraceTypeQuery15,
	TraceTypeQuery16,
	TraceTypeQuery17,
	TraceTypeQuery18,
	TraceTypeQuery19,
	TraceTypeQuery20,
	TraceTypeQuery21,
	TraceTypeQuery22,
	TraceTypeQuery23,
	TraceTypeQuery24,
	TraceTypeQuery25,
	TraceTypeQuery26,
	TraceTypeQuery27,
	TraceTypeQuery28,
	TraceTypeQuery29,
	TraceTypeQuery30,
	TraceTypeQuery31,
	TraceTypeQuery32,
	TraceTypeQuery_MAX,
};

UENUM(BlueprintType)
enum ECollisionResponse
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX,
};

// The response to each of the 32 channels, one named field per channel so content and config can
// set them by name ("Pawn", "GameTraceChannel3").
USTRUCT(BlueprintType)
struct FCollisionResponseContainer
{
	GENERATED_BODY()

	static constexpr int32 NumChannels = 32;

	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> WorldStatic = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> WorldDynamic = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Pawn = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Visibility = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Camera = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> PhysicsBody = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Vehicle = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> Destructible = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel1 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel2 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel3 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel4 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel5 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> EngineTraceChannel6 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel1 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel2 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel3 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel4 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel5 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel6 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel7 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel8 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel9 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel10 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel11 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel12 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel13 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel14 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel15 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel16 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel17 = ECR_Block;
	UPROPERTY(EditAnywhere)
	TEnumAsByte<ECollisionResponse> GameTraceChannel18 = ECR_Block;

	FCollisionResponseContainer() = default;
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

	// Returns whether the response changed.
	bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	bool SetAllChannels(ECollisionResponse NewResponse);
	// Every channel that currently has OldResponse gets NewResponse.
	bool ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);
	ECollisionResponse GetResponse(ECollisionChannel Channel) const;
	// Each channel becomes the lower (more permissive) of the two responses.
	void UpdateResponsesFromArray(const TArray<ECollisionResponse>& Responses);

	static FCollisionResponseContainer CreateMinContainer(const FCollisionResponseContainer& A, const FCollisionResponseContainer& B);
	static const FCollisionResponseContainer& GetDefaultResponseContainer();

	bool operator==(const FCollisionResponseContainer& Other) const;
	bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }

private:
	TEnumAsByte<ECollisionResponse>* FindChannel(ECollisionChannel Channel);
	const TEnumAsByte<ECollisionResponse>* FindChannel(ECollisionChannel Channel) const;
};

UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	// Use the actor's own setting (its SpawnCollisionHandlingMethod).
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

UENUM(BlueprintType)
enum class ESpawnActorScaleMethod : uint8
{
	// The spawn transform's scale replaces the root component's own scale.
	OverrideRootScale,
	// The spawn transform's scale multiplies the root component's own scale.
	MultiplyWithRoot,
	SelectDefaultAtRuntime,
};

UENUM()
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

FORCEINLINE ETeleportType TeleportFlagToEnum(bool bTeleport)
{
	return bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None;
}

FORCEINLINE bool TeleportEnumToFlag(ETeleportType Teleport)
{
	return Teleport == ETeleportType::TeleportPhysics;
}

UENUM(BlueprintType)
enum EMovementMode
{
	MOVE_None,
	MOVE_Walking,
	MOVE_NavWalking,
	MOVE_Falling,
	MOVE_Swimming,
	MOVE_Flying,
	MOVE_Custom,
	MOVE_MAX,
};

UENUM()
enum ENetRole
{
	ROLE_None,
	ROLE_SimulatedProxy,
	ROLE_AutonomousProxy,
	ROLE_Authority,
	ROLE_MAX,
};

enum ENetMode
{
	NM_Standalone,
	NM_DedicatedServer,
	NM_ListenServer,
	NM_Client,
	NM_MAX,
};

// Which local player's input an actor takes automatically at begin play.
UENUM()
namespace EAutoReceiveInput
{
	enum Type
	{
		Disabled,
		Player0,
		Player1,
		Player2,
		Player3,
		Player4,
		Player5,
		Player6,
		Player7,
	};
}

UENUM()
namespace EAutoPossessPlayer
{
	enum Type
	{
		Disabled,
		Player0,
		Player1,
		Player2,
		Player3,
		Player4,
		Player5,
		Player6,
		Player7,
	};
}

UENUM()
enum class EAutoPossessAI : uint8
{
	Disabled,
	PlacedInWorld,
	Spawned,
	PlacedInWorldOrSpawned,
};

// Who made a component: the class's constructor, a blueprint's component list, or code at run time.
UENUM()
enum class EComponentCreationMethod : uint8
{
	Native,
	SimpleConstructionScript,
	UserConstructionScript,
	Instance,
};

enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	SkipPhysicsUpdate = 0x1,
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4,
};
ENUM_CLASS_FLAGS(EUpdateTransformFlags)

// Surface kinds a physical material reports (footsteps, impacts); the project names them in config.
UENUM(BlueprintType)
enum EPhysicalSurface
{
	SurfaceType_Default,
	SurfaceType1, SurfaceType2, SurfaceType3, SurfaceType4, SurfaceType5, SurfaceType6, SurfaceType7, SurfaceType8,
	SurfaceType9, SurfaceType10, SurfaceType11, SurfaceType12, SurfaceType13, SurfaceType14, SurfaceType15, SurfaceType16,
	SurfaceType17, SurfaceType18, SurfaceType19, SurfaceType20, SurfaceType21, SurfaceType22, SurfaceType23, SurfaceType24,
	SurfaceType25, SurfaceType26, SurfaceType27, SurfaceType28, SurfaceType29, SurfaceType30, SurfaceType31, SurfaceType32,
	SurfaceType33, SurfaceType34, SurfaceType35, SurfaceType36, SurfaceType37, SurfaceType38, SurfaceType39, SurfaceType40,
	SurfaceType41, SurfaceType42, SurfaceType43, SurfaceType44, SurfaceType45, SurfaceType46, SurfaceType47, SurfaceType48,
	SurfaceType49, SurfaceType50, SurfaceType51, SurfaceType52, SurfaceType53, SurfaceType54, SurfaceType55, SurfaceType56,
	SurfaceType57, SurfaceType58, SurfaceType59, SurfaceType60, SurfaceType61, SurfaceType62,
	SurfaceType_Max,
};

// Whether a character may stand on (step up onto) a primitive.
UENUM(BlueprintType)
enum ECanBeCharacterBase
{
	ECB_No,
	ECB_Yes,
	// The owning actor decides (APawn::CanBeBaseForCharacter).
	ECB_Owner,
	ECB_MAX,
};

UENUM(BlueprintType)
enum EWalkableSlopeBehavior
{
	WalkableSlope_Default,
	WalkableSlope_Increase,
	WalkableSlope_Decrease,
	WalkableSlope_Unwalkable,
	WalkableSlope_Max,
};

// A primitive's own say on how steep a floor on it may be and still be walked.
USTRUCT(BlueprintType)
struct FWalkableSlopeOverride
{
	GENERATED_BODY()

	FWalkableSlopeOverride() = default;
	FWalkableSlopeOverride(EWalkableSlopeBehavior NewSlopeBehavior, float NewSlopeAngle)
		: WalkableSlopeBehavior(NewSlopeBehavior)
		, WalkableSlopeAngle(NewSlopeAngle)
	{
	}

	EWalkableSlopeBehavior GetWalkableSlopeBehavior() const { return EWalkableSlopeBehavior(WalkableSlopeBehavior.GetValue()); }
	float GetWalkableSlopeAngle() const { return WalkableSlopeAngle; }
	void SetWalkableSlopeBehavior(EWalkableSlopeBehavior NewSlopeBehavior) { WalkableSlopeBehavior = NewSlopeBehavior; }
	void SetWalkableSlopeAngle(float NewSlopeAngle) { WalkableSlopeAngle = FMath::Clamp(NewSlopeAngle, 0.0f, 90.0f); }
	// The floor Z limit after this override (the cosine of the allowed angle).
	float ModifyWalkableFloorZ(float InWalkableFloorZ) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "WalkableSlopeOverride")
	TEnumAsByte<EWalkableSlopeBehavior> WalkableSlopeBehavior = WalkableSlope_Default;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "WalkableSlopeOverride")
	float WalkableSlopeAngle = 0.0f;
};

// Conversions between collision channels and the blueprint-facing query enums, through the
// collision profile's channel ordering.
UCLASS(Abstract)
class UEngineTypes : public UObject
{
	GENERATED_BODY()

public:
	static ECollisionChannel ConvertToCollisionChannel(ETraceTypeQuery TraceType);
	static ECollisionChannel ConvertToCollisionChannel(EObjectTypeQuery ObjectType);
	static EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel);
	static ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel);
};
