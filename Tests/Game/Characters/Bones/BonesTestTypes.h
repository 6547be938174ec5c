#pragma once

// What the bone suites are built from: a game mode with the game's state (and its destructible
// manager) and the player character; a character on a small skeleton with bodies and joints, a
// plain health component and two named weapon holders; a recorder of the bone events; and a
// scene that deals hits and blasts through the character's health component.

#include "CoreMinimal.h"
#include "Characters/Components/Bones/DestructibleBonesTypes.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "GameFramework/Character.h"
#include "GameFramework/GameModeBase.h"
#include "TestWorld.h"
#include "UObject/Object.h"
#include "UObject/StrongObjectPtr.h"

#include "BonesTestTypes.generated.h"

class AActor;
class UDamageType;
class UHealthComponent;
class UPhysicsAsset;
class USkeletalMesh;
class USkeleton;
class UWeaponComponent;
class UDamageableBonesComponent;
class UDestructibleBonesComponent;
class UDestructibleManager;

UCLASS()
class ABonesTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	ABonesTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The capsule lets blasts through (channel 22) so that the mesh's bodies answer them.
UCLASS()
class ABonesTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ABonesTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> LeftGun;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> RightGun;
};

UCLASS()
class UBonesTestRecorder : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UDamageableBonesComponent* Component);
	void Listen(UDestructibleBonesComponent* Component);

	UFUNCTION()
	void OnBoneDamaged(FName Bone) { Damaged.Add(Bone); }

	UFUNCTION()
	void OnBoneDestruction(FName Bone, EBoneRemovalActionType BoneRemovalActionType)
	{
		Destroyed.Add(Bone);
		Types.Add(BoneRemovalActionType);
	}

	TArray<FName> Damaged;
	TArray<FName> Destroyed;
	TArray<EBoneRemovalActionType> Types;
};

// root - pelvis - spine, and on the spine head, head_dmg (the damaged head, 15 above the head so
// that traces to it miss the head's body), jaw, arm_l and arm_r; leg_l and leg_r on the pelvis. Every bone but root and head_dmg has a
// sphere body of radius 8, jointed to its parent's body (joints named after the child bone). The
// head is 160 above the mesh origin, the arms stand 30 out at 130, the legs 15 out at 50.
struct FBonesTestAssets
{
	FBonesTestAssets();

	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<UPhysicsAsset> Bodies;
	TStrongObjectPtr<USkeletalMesh> Mesh;
};

struct FBonesScene
{
	FBonesScene();

	UWorld* GetWorld() const { return World.GetWorld(); }
	// The player controller, possessing the player character.
	AController* GetPlayer() const;
	UDestructibleManager* GetManager() const;

	// The character at Location with the test mesh, standing (no gravity, no movement), one frame
	// stepped.
	ABonesTestCharacter* SpawnCharacter(const FVector& Location = FVector::ZeroVector);

	// A hit through the character's health component, reported on Bone of its mesh.
	// Type null: the engine's plain damage type.
	void Hit(ABonesTestCharacter* Victim, FName Bone, float Damage, AController* Instigator, const UDamageType* Type = nullptr);
	// A blast at Origin reaching the character's mesh, through its health component.
	void Blast(ABonesTestCharacter* Victim, const FVector& Origin, float BaseDamage, float MinimumDamage, float Radius);

	// Frames until Done holds, at most MaxFrames; the number stepped.
	int32 StepUntil(const TFunction<bool()>& Done, int32 MaxFrames = 200);

	FTestWorld World;
	FBonesTestAssets Assets;
	TStrongObjectPtr<UBonesTestRecorder> Recorder;
};

// A bone component made, configured and registered on a live character, as content spawning it
// would: Configure runs before its initialisation and begin play.
template<class T>
T* AddBoneComponent(AActor* Owner, const TFunction<void(T&)>& Configure)
{
	T* Component = NewObject<T>(Owner);
	Configure(*Component);
	Component->RegisterComponent();
	return Component;
}
