#pragma once

// URatAlertComponent: a rat does not warn allies or its group; it alarms the rats around it.

#include "CoreMinimal.h"
#include "AI/AIAlertComponent.h"
#include "UObject/ObjectPtr.h"

#include "RatAlertComponent.generated.h"

class USoundBase;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class URatAlertComponent : public UAIAlertComponent
{
	GENERATED_BODY()

public:
	URatAlertComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AlertAllies(APawn* InstigPawn, bool bDirect) override;

	// The rats around the owner hear of a threat at ThreatLocation (the rats' own behaviour).
	virtual void AlertOtherRatsAround(const FVector& ThreatLocation);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	TObjectPtr<USoundBase> ThreatDetectedSqueakSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	float ThreatSqueakDelay = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	bool bTriggerRealert = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Alert")
	bool bDrawDebugNoiseLocation = false;
};
