#pragma once

// UGameplayComponent: an actor's gameplay identity: whether AI sees and targets it, its shown
// name, its threat factor, and the notification that it has been taken out of play.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Internationalization/Text.h"
#include "Save/SaveLoadObjectInterface.h"

#include "GameplayComponent.generated.h"

class APawn;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnGameplayComponentDeactivate, APawn*, Pawn, bool, bPermanent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameplayComponentDetected, APawn*, Detector);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UGameplayComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameplayComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Fires OnDeactivate; a ragdoll passes false (the pawn comes back).
	UFUNCTION(BlueprintCallable, Category = "Gameplay")
	void BroadcastOnDeactivate(APawn* Pawn, bool bPermanent);

	UPROPERTY(BlueprintAssignable, Category = "Gameplay")
	FOnGameplayComponentDeactivate OnDeactivate;

	// An enemy detected the owner.
	UPROPERTY(BlueprintAssignable, Category = "Gameplay")
	FOnGameplayComponentDetected OnDetected;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bVisibleForAI = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	bool bCanBeTargetForEnemy = true;

	// The actor's display name, also the radio speaker name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	FText OwnerDisplayedName;

	// 0 while an AI is fainted or ragdolled.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gameplay")
	float ThreatMultiplier = 1.f;
};
