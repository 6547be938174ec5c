#pragma once

// ASkarnAerialController: the controller of the flying heavy machine. Its targets component is
// the flying machine's, which counts an enemy as spotted only while the searchlights do not scan.
// Still partial: the lights, dodges and flight come with the machine itself.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "SkarnAerialController.generated.h"

UCLASS(Blueprintable)
class ASkarnAerialController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ASkarnAerialController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The searchlights sweep for a target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	bool bScanning = false;
};
