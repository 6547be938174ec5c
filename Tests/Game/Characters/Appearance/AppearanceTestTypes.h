#pragma once

// What the appearance suites are built from: a character whose part meshes carry the slot tags,
// one whose meshes carry none (the first mesh hangs below the body), a prop without any skeletal
// mesh, and the small skeleton, meshes, material instances and data assets they get.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "UObject/StrongObjectPtr.h"

#include "AppearanceTestTypes.generated.h"

class UCharacterAppearanceComponent;
class UCharacterDataAsset;
class UCharacterSetDataAsset;
class UMaterialInstanceConstant;
class UMaterialInterface;
class USceneComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class USkeleton;
class UStaticMesh;
class UStaticMeshComponent;

// The game's mode with its game state (cutscene manager) and dialogue player.
UCLASS()
class AAppearanceTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AAppearanceTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Every slot tagged; the parts hang below the body, the add-on below the head.
UCLASS()
class AAppearanceTestCharacter : public AActor
{
	GENERATED_BODY()

public:
	AAppearanceTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Body;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Bottom;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> HeadMesh;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> HairMesh;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> HatMesh;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> BeardMesh;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> FaceWearMesh;
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> AddonMesh;
	UPROPERTY()
	TObjectPtr<UCharacterAppearanceComponent> Appearance;
};

// No tags: the first skeletal mesh (a jacket) hangs below the body, which hangs below a scene root.
UCLASS()
class AAppearanceTestUntaggedCharacter : public AActor
{
	GENERATED_BODY()

public:
	AAppearanceTestUntaggedCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Jacket;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Body;
	UPROPERTY()
	TObjectPtr<UCharacterAppearanceComponent> Appearance;
};

// A static mesh and an appearance component, nothing skeletal.
UCLASS()
class AAppearanceTestProp : public AActor
{
	GENERATED_BODY()

public:
	AAppearanceTestProp(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> AddonMesh;
	UPROPERTY()
	TObjectPtr<UCharacterAppearanceComponent> Appearance;
};

// A part's own animation.
UCLASS()
class UAppearanceTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()
};

// The skeleton root - pelvis - head; meshes on it with material slots of instances; data assets
// and sets. Everything made here stays alive while the assets do.
struct FAppearanceTestAssets
{
	FAppearanceTestAssets();

	// A mesh named Name with one material instance per slot name (and the morph targets).
	USkeletalMesh* MakeMesh(const TCHAR* Name, const TArray<FName>& SlotNames = {}, const TArray<FName>& MorphTargets = {}) const;
	UStaticMesh* MakeStaticMesh(const TCHAR* Name, const TArray<UMaterialInterface*>& Materials = {}) const;
	UMaterialInstanceConstant* MakeMaterialInstance(const TCHAR* Name) const;
	UCharacterDataAsset* MakeData(const TCHAR* Name) const;
	// A body with BaseSkeletal and LowerBody, a head with Head, a hair asset with every hair-side mesh.
	UCharacterDataAsset* MakeBody(const TCHAR* Name) const;
	UCharacterDataAsset* MakeHead(const TCHAR* Name) const;
	UCharacterDataAsset* MakeHair(const TCHAR* Name) const;
	UCharacterSetDataAsset* MakeFixedSet(const TCHAR* Name, UCharacterDataAsset* Body, UCharacterDataAsset* Head, UCharacterDataAsset* Hair) const;
	UCharacterSetDataAsset* MakeRandomSet(const TCHAR* Name, const TArray<UCharacterDataAsset*>& Bodies, const TArray<UCharacterDataAsset*>& Heads,
		const TArray<UCharacterDataAsset*>& Hairs) const;

	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<UObject> Keeper;

private:
	template<class T>
	FName UniqueName(const TCHAR* Name) const
	{
		return FindObject<UObject>(Keeper.Get(), Name) ? MakeUniqueObjectName(Keeper.Get(), T::StaticClass(), FName(Name)) : FName(Name);
	}
};
