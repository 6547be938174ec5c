#pragma once

// AInvestigationPoint: a marker at a spot an alerted AI should search. It holds the montage played
// there, an optional facing rule for approaching it, and the AI investigating it now; any change of
// that AI's state ends the investigation.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "GameFramework/Actor.h"

#include "InvestigationPoint.generated.h"

class AAICharacter;
class APawn;
class UAnimMontage;
class UInvestigationPointManager;

UCLASS(Blueprintable)
class AInvestigationPoint : public AActor
{
	GENERATED_BODY()

public:
	AInvestigationPoint(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Free, or taken by InvestigatingCharacter itself; with the facing rule only when approached
	// from behind the point, looking the way it looks.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	bool CanUsePoint(APawn* InvestigatingCharacter) const;

	// InvestigatingCharacter starts investigating; its controller's manager (null without one)
	// awaits the point.
	UFUNCTION(BlueprintCallable, Category = "Investigation")
	UInvestigationPointManager* Investigate(AAICharacter* InvestigatingCharacter);

	UFUNCTION()
	void OnInvestigationEnd(EAIState CurrentState, EAIState NewState);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	TObjectPtr<UAnimMontage> InvestigateMontage = nullptr;

	// The AI takes the point's rotation when investigating it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	bool bUseDirection = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	bool bRequireDirOnApproach = false;

	// Degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Investigation")
	float MaxAngleDiffOnApproach = 90.0f;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Investigation")
	TObjectPtr<AAICharacter> Investigator = nullptr;

private:
	FDelegateHandle StateChangedHandle;
};
