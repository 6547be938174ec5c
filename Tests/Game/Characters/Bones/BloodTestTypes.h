#pragma once

// Fixtures of the blood tests: a game mode with the game's state, a player character, a body
// with health, blood and appearance components on a four-bone mesh with bodies and joints, and
// blocking walls for the traces.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GenericTeamAgentInterface.h"
#include "UObject/StrongObjectPtr.h"

#include "BloodTestTypes.generated.h"

class UAIComponent;
class UBloodOnBodyComponent;
class UBloodSpatterComponent;
class UBoxComponent;
class UCharacterAppearanceComponent;
class UCharacterDataAsset;
class UHealthComponent;
class UMaterial;
class UPhysicsAsset;
class USkeletalMesh;
class USkeleton;

UCLASS()
class ABloodTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ABloodTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ABloodTestPlayer : public ACharacter
{
	GENERATED_BODY()

public:
	ABloodTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ABloodTestBody : public ACharacter
{
	GENERATED_BODY()

public:
	ABloodTestBody(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UBloodSpatterComponent> Spatter;

	UPROPERTY()
	TObjectPtr<UBloodOnBodyComponent> Wounds;

	UPROPERTY()
	TObjectPtr<UCharacterAppearanceComponent> Appearance;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;
};

// A character standing behind a blocking shield, on a team of its own choosing.
UCLASS()
class ABloodTestNeighbour : public ACharacter, public IGenericTeamAgentInterface
{
	GENERATED_BODY()

public:
	ABloodTestNeighbour(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FGenericTeamId GetGenericTeamId() const override { return TeamId; }
	void SetGenericTeamId(const FGenericTeamId& NewTeamId) override { TeamId = NewTeamId; }

	UPROPERTY()
	TObjectPtr<UBoxComponent> Shield;

	UPROPERTY()
	TObjectPtr<UAIComponent> AI;

	FGenericTeamId TeamId;
};

// A box that blocks everything.
UCLASS()
class ABloodTestWall : public AActor
{
	GENERATED_BODY()

public:
	ABloodTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// The body's assets, made in code: root - pelvis (up, at 95) - spine (25 above) - head (35 above),
// with an arm off the spine; a sphere body per bone but the root, a joint per child bone; two
// material slots.
struct FBloodTestAssets
{
	FBloodTestAssets();

	// A mesh on the same skeleton and bodies under another name.
	USkeletalMesh* MakeMesh(const TCHAR* Name) const;
	UMaterial* MakeMaterial(const TCHAR* Name) const;

	TStrongObjectPtr<UObject> Keeper;
	TStrongObjectPtr<USkeleton> Skeleton;
	TStrongObjectPtr<UPhysicsAsset> Bodies;
	TStrongObjectPtr<USkeletalMesh> BodyMesh;
	TStrongObjectPtr<UCharacterDataAsset> BodyData;
};
