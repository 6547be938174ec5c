#pragma once

// UAICoverControlComponent: the cover side of an AI controller: its cover tuning and the pawn's
// cover component, which tells whether the pawn stands in a cover and which one. Finding, taking
// and leaving covers come with the cover logic.

#include "CoreMinimal.h"
#include "AI/Covers/AICoverControlConfig.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AICoverControlComponent.generated.h"

class APawn;
class UCoverComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAICoverControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAICoverControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Finds the pawn's cover component (the controller calls it when it takes a pawn).
	void ConfigureForPawn(APawn* Pawn);

	UCoverComponent* GetCoverComponent() const { return CoverComponent.Get(); }

	// The pawn is inside the area of the cover it holds.
	bool IsInReferencePoint() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Cover")
	FAICoverControlConfig CoverControlConfig;

private:
	TWeakObjectPtr<UCoverComponent> CoverComponent;
};
