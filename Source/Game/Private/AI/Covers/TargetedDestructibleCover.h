#pragma once

// ATargetedDestructibleCover: a destructible object with health that announces its destruction
// (bosses use it to find where the player hides).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"

#include "TargetedDestructibleCover.generated.h"

class ATargetedDestructibleCover;
class UHealthComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCoverDestroyedDelegate, ATargetedDestructibleCover*, Cover);

UCLASS(Blueprintable)
class ATargetedDestructibleCover : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ATargetedDestructibleCover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	// Bound to the health's death: announces the destruction.
	UFUNCTION()
	void CoverDestroyed(APawn* Pawn);

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY(BlueprintAssignable, Category = "Cover")
	FOnCoverDestroyedDelegate OnCoverDestroyed;
};
