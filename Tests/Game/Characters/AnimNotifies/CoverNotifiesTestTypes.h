#pragma once

// The cover and breach notify suite's actors: a character of a few bones (feet included) carrying
// the cover, breaching, locomotion and player weapon components; a door with a mesh and a
// breachable component; a listener of the door's breach events; and the assets they play.

#include "CoreMinimal.h"
#include "AI/Covers/CoverComponent.h"
#include "Characters/BaseCharacter.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"
#include "UObject/StrongObjectPtr.h"

#include "CoverNotifiesTestTypes.generated.h"

class UALSComponent;
class UAnimMontage;
class UBreachableComponent;
class UBreachingComponent;
class UCoverComponent;
class UFPPWeaponComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class USkeleton;
class UWorld;

// A cover component that tests place in a cover at a given action state (as if the pawn had
// entered one and its animations had got that far).
UCLASS()
class UCoverNotifyTestCoverComponent : public UCoverComponent
{
	GENERATED_BODY()

public:
	void PlaceInCover(ECoverActionState State)
	{
		bIsInReferencePoint = true;
		CoverActionState = State;
	}
};

UCLASS()
class ACoverNotifyTestCharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ACoverNotifyTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCoverNotifyTestCoverComponent> Cover;

	UPROPERTY()
	TObjectPtr<UBreachingComponent> Breaching;

	UPROPERTY()
	TObjectPtr<UALSComponent> Locomotion;

	UPROPERTY()
	TObjectPtr<UFPPWeaponComponent> Weapons;
};

UCLASS()
class ABreachTestDoor : public AActor
{
	GENERATED_BODY()

public:
	ABreachTestDoor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY()
	TObjectPtr<UBreachableComponent> Breachable;
};

struct FBreachEvent
{
	bool bFrontside = false;
	double Time = 0.0;
};

// Records the door's hit and end events with the world time of each.
UCLASS()
class UBreachTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleHit(bool bBreachedFrontside);

	UFUNCTION()
	void HandleEnded(bool bBreachedFrontside);

	void Listen(UBreachableComponent* Breachable);

	// Counts the cover state announcements into CoverAnnouncements.
	UFUNCTION()
	void OnCoverStateChanged(ECoverActionState NewState);

	UWorld* World = nullptr;
	int32* CoverAnnouncements = nullptr;
	TArray<FBreachEvent> Hits;
	TArray<FBreachEvent> Ends;
};

// A skeleton of a root and two feet 30 apart, its mesh, and one-slot montages built in code.
struct FCoverNotifyTestAssets
{
	FCoverNotifyTestAssets();

	// A montage of Length seconds in the slot, blends of 0.
	UAnimMontage* MakeMontage(const TCHAR* Name, float Length, const TCHAR* Slot = TEXT("DefaultSlot")) const;

	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<USkeletalMesh> Mesh;
	// Outer of the montages, kept from collection while the assets live.
	TStrongObjectPtr<UObject> Keeper;
};
