#pragma once

// UAIBoostComponent: on a booster pawn. While the booster is active and alive its allies fire
// with boosted damage and changed burst and idle times, under a group icon; deactivation or death
// takes the boost back, and the booster's death plays a nerf sound at the player.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Math/Vector2D.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIBoostComponent.generated.h"

class APawn;
class UIconWidgetComponent;
class USoundBase;
class UUserWidget;

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIBoostComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIBoostComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	UFUNCTION()
	void OnActivatedOwner(AActor* Actor);

	UFUNCTION()
	void OnDeactivatedOwner(AActor* Actor);

	UFUNCTION()
	void OnOwnerDeath(APawn* Pawn);

	UFUNCTION()
	void OnAllyDeath(APawn* Pawn);

	UFUNCTION(BlueprintCallable, Category = "Boost")
	void SetBoostActive(bool bActive);

	bool IsBoostActive() const { return bBoostActive; }
	const TArray<TWeakObjectPtr<UIconWidgetComponent>>& GetCreatedIcons() const { return CreatedIcons; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	TArray<TWeakObjectPtr<APawn>> AlliesToBoost;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	float DamageBoostMultiplier = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	FVector2D BoostedBurstTimeMinMaxMultiplier = FVector2D(1.0, 2.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	FVector2D BoostedIdleTimeMinMaxMultiplier = FVector2D(1.0, 2.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	TSubclassOf<UUserWidget> GroupIcon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	FName SocketToAttachIcon = FName(TEXT("head"));

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	FVector2D IconWidgetSize = FVector2D(25.0, 25.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	FVector IconWidgetOffset = FVector(0.0, 0.0, 65.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	TObjectPtr<USoundBase> NerfSound = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Boost")
	FName SocketToAttachSound = FName(TEXT("head"));

private:
	void ApplyToRifle(APawn* Ally, bool bBoost) const;

	bool bBoostActive = false;
	TArray<TWeakObjectPtr<UIconWidgetComponent>> CreatedIcons;
};
