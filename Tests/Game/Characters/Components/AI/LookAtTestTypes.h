#pragma once

// The look-at suite's world: AI characters whose mesh has eyes, a look-from socket and a weapon
// hand, with a plain animation instance that plays montages; an ally; a weapon holder with the
// weapon look-at; a mounted gun with the gunner look-at and its gunner; targets that move.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Weapon.h"

#include "LookAtTestTypes.generated.h"

class UAnimMontage;
class UBoxComponent;
class ULookAtComponent;
class ULookAtWithGunnerComponent;
class ULookAtWithWeaponComponent;
class USkeletalMesh;
class USkeletalMeshComponent;
class UWeaponComponent;

// The bones of the test body in the mesh's space ("EyesSocket" at 160, "LookFrom" at 150, the
// weapon hand at (30, 20, 120)); the mesh sits 90 below the actor.
namespace LookAtTestBody
{
USkeletalMesh* Mesh();
// A montage of the body's skeleton in Slot (slot "Rotation" is the rotation group's).
UAnimMontage* Montage(float Seconds, const TCHAR* Name, const TCHAR* Slot = TEXT("Rotation"));
const FVector MeshOffset(0.0, 0.0, -90.0);
const FVector Eyes(0.0, 0.0, 160.0);
const FVector LookFrom(0.0, 0.0, 150.0);
const FVector Hand(30.0, 20.0, 120.0);
}

// An AI character with one look-at measuring from "LookFrom".
UCLASS()
class ALookAtTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ALookAtTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;

	// Tests that want a mesh without an animation instance clear this before spawning.
	static bool bGiveAnimInstance;
};

// The ally with the same body and look-at.
UCLASS()
class ALookAtTestAlly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	ALookAtTestAlly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;
};

UCLASS()
class ALookAtTestWeapon : public AWeapon
{
	GENERATED_BODY()
};

// An AI character that aims with its weapon, held in the hand.
UCLASS()
class ALookAtTestGunCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	ALookAtTestGunCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UWeaponComponent> Weapons;

	UPROPERTY()
	TObjectPtr<ULookAtWithWeaponComponent> LookAt;
};

// A mounted gun: its own mesh and the gunner look-at.
UCLASS()
class ALookAtTestMountedGun : public AActor
{
	GENERATED_BODY()

public:
	ALookAtTestMountedGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY()
	TObjectPtr<ULookAtWithGunnerComponent> LookAt;
};

// The pawn manning it, animated by the ally animation instance.
UCLASS()
class ALookAtTestGunner : public APawn
{
	GENERATED_BODY()

public:
	ALookAtTestGunner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Mesh;
};

// Something to look at; its velocity is what the test says.
UCLASS()
class ALookAtTestTarget : public AActor
{
	GENERATED_BODY()

public:
	ALookAtTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetVelocity(const FVector& Velocity);

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Counts the broadcasts it hears.
UCLASS()
class UTargetChangeRecorder : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnChanged() { ++Count; }

	UFUNCTION()
	void OnRotating(bool bRotating) { States.Add(bRotating); }

	UFUNCTION()
	void OnStartExternal(ULookAtComponent* LookAtComponent, FRotator ActorRotation)
	{
		Starts.Add(LookAtComponent);
		StartRotation = ActorRotation;
	}

	UFUNCTION()
	void OnEndExternal(ULookAtComponent* LookAtComponent) { Ends.Add(LookAtComponent); }

	int32 Count = 0;
	TArray<bool> States;
	TArray<ULookAtComponent*> Starts;
	TArray<ULookAtComponent*> Ends;
	FRotator StartRotation = FRotator::ZeroRotator;
};
