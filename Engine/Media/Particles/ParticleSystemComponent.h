#pragma once

// Plays a legacy particle system.

#include "CoreMinimal.h"
#include "Particles/FXSystemComponent.h"
#include "UObject/ObjectMacros.h"

#include "ParticleSystemComponent.generated.h"

class UParticleSystem;
class UParticleSystemComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FParticleSystemFinishedSignature, UParticleSystemComponent*, PSystem);

UCLASS()
class UParticleSystemComponent : public UFXSystemComponent
{
	GENERATED_BODY()

public:
	UParticleSystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Changes the template; a running system restarts with the new one.
	virtual void SetTemplate(UParticleSystem* NewTemplate);
	UParticleSystem* GetTemplate() const { return Template; }
	UFXSystemAsset* GetFXSystemAsset() const override;

	// Kills every particle: the run ends without its finished event.
	void ResetParticles(bool bEmptyInstances = false);

	UPROPERTY(EditAnywhere, Category = "Particles")
	UParticleSystem* Template = nullptr;

	// Raised when a run completes (its duration elapsed or it was deactivated).
	UPROPERTY(BlueprintAssignable, Category = "Particles")
	FParticleSystemFinishedSignature OnSystemFinished;

protected:
	void BroadcastSystemFinished() override;
};
