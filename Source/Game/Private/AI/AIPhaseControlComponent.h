#pragma once

// UAIPhaseControlComponent: splits a boss-like pawn's health into visual and behaviour phases.
// Phase i is entered when the health fraction drops below entry i; phases only move forward, and
// a large hit announces every phase it skips, in order.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/ActorComponent.h"

#include "AIPhaseControlComponent.generated.h"

class UHealthComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAIPhaseChanged, uint8, Phase);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIPhaseControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIPhaseControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Phases")
	uint8 GetCurrentBehaviorPhase() const { return CurrentBehaviorPhase; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Phases")
	uint8 GetCurrentVisualPhase() const { return CurrentVisualPhase; }
	// The number of entries less one; 255 for none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Phases")
	uint8 GetLastBehaviorPhase() const { return uint8(AvailableBehaviorPhases.Num() - 1); }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Phases")
	uint8 GetLastVisualPhase() const { return uint8(AvailableVisualPhases.Num() - 1); }

	UFUNCTION()
	void ShouldChangePhase(const FDamageInfo& DamageInfo);

	UPROPERTY(BlueprintAssignable, Category = "AI|Phases")
	FOnAIPhaseChanged OnVisualPhaseChanged;

	UPROPERTY(BlueprintAssignable, Category = "AI|Phases")
	FOnAIPhaseChanged OnBehaviorPhaseChanged;

	// Health fractions; entry 0 is the starting phase.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Phases")
	TArray<float> AvailableVisualPhases;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Phases")
	TArray<float> AvailableBehaviorPhases;

	UPROPERTY(BlueprintReadOnly, Category = "AI|Phases")
	uint8 CurrentVisualPhase = 0;

	UPROPERTY(BlueprintReadOnly, Category = "AI|Phases")
	uint8 CurrentBehaviorPhase = 0;

private:
	UPROPERTY(Transient)
	TObjectPtr<UHealthComponent> HealthComponent;
};
