#pragma once

// The classes the skins suite builds its world from: the game's framework, and two wearers of a
// skin as the player's blueprints lay them out: the first-person arms (a main mesh that may be
// drawn with the panini projection, the grabbing arms and a head) and the third-person body with
// its head.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"

#include "PlayerSkinsTestTypes.generated.h"

class UPlayerSkinComponent;
class USkeletalMeshComponent;

UCLASS()
class ASkinsTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ASkinsTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ASkinsTestArms : public AActor
{
	GENERATED_BODY()

public:
	ASkinsTestArms(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Arms;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> GrabbingArms;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Head;
	UPROPERTY()
	TObjectPtr<UPlayerSkinComponent> Skin;
};

UCLASS()
class ASkinsTestBody : public AActor
{
	GENERATED_BODY()

public:
	ASkinsTestBody(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Body;
	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Head;
	UPROPERTY()
	TObjectPtr<UPlayerSkinComponent> Skin;
};
