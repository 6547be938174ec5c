#pragma once

// A primitive component with a few bones for the multi-body suite: bones are offsets from their
// parents, simulated bodies pose them, and its bodies come from FSkeletalBodies.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/SkeletalBodies.h"

#include "PhysicsAssetTestTypes.generated.h"

class UPhysicsAsset;

UCLASS()
class UPhysicsAssetTestBonedComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	struct FTestBone
	{
		FName Name;
		FName Parent;
		FVector Offset = FVector::ZeroVector;
		// Set once physics posed the bone.
		bool bSimulated = false;
		FTransform SimulatedWorld;
	};

	void AddBone(FName Name, FName Parent, const FVector& Offset);
	bool GetBoneWorldTransform(FName Name, FTransform& OutTransform) const;
	bool InitBodies(UPhysicsAsset* Asset);

	FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true, int32 BodyIndex = INDEX_NONE) const override;
	void OnUnregister() override;

	TArray<FTestBone> Bones;
	FSkeletalBodies Bodies;
	TArray<int32> BrokenConstraints;
};

UCLASS()
class APhysicsAssetTestActor : public AActor
{
	GENERATED_BODY()

public:
	APhysicsAssetTestActor();

	UPROPERTY()
	UPhysicsAssetTestBonedComponent* Boned = nullptr;
};

// Hears a constraint component break.
UCLASS()
class UPhysicsAssetTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnBroken(int32 ConstraintIndex);

	TArray<int32> Broken;
};
