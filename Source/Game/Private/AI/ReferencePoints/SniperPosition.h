#pragma once

// ASniperPosition: a placed sniper nest. While its sniper has a target, its laser follows that
// target and is as long as the line to the first thing it hits.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"

#include "SniperPosition.generated.h"

class AFriendlyAICharacter;
class UArrowComponent;
class UStaticMeshComponent;

UCLASS(Blueprintable)
class ASniperPosition : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ASniperPosition(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	// Editable flag; the nest itself does not read it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	bool bTargetMarkingEnabled = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	TObjectPtr<AFriendlyAICharacter> Sniper = nullptr;

	// The laser follows the target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	bool bShouldAimPrecisely = true;

	// Thickness scale of the laser mesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	float LaserSizeMultiplier = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	float SniperLaserRange = 100000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	float SniperLaserInterpSpeed = 3.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	TArray<TObjectPtr<AActor>> SniperTargets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	TObjectPtr<AActor> CurrentTarget = nullptr;

	// The laser's direction, its beam and the scope (set by the nest's blueprint).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	TObjectPtr<UArrowComponent> ArrowRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	TObjectPtr<UStaticMeshComponent> LaserMeshRef = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sniper")
	TObjectPtr<UStaticMeshComponent> SniperScopeRef = nullptr;
};
