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

	// Beam emitters' end points and tangents. Nothing is drawn here: the values are kept per
	// emitter so a beam's shape can be read back.
public:
	UFUNCTION(BlueprintCallable, Category = "Particles|Beam")
	void SetBeamSourcePoint(int32 EmitterIndex, FVector NewSourcePoint, int32 SourceIndex);
	UFUNCTION(BlueprintCallable, Category = "Particles|Beam")
	void SetBeamTargetPoint(int32 EmitterIndex, FVector NewTargetPoint, int32 TargetIndex);
	UFUNCTION(BlueprintCallable, Category = "Particles|Beam")
	void SetBeamSourceTangent(int32 EmitterIndex, FVector NewTangentPoint, int32 SourceIndex);
	UFUNCTION(BlueprintCallable, Category = "Particles|Beam")
	void SetBeamTargetTangent(int32 EmitterIndex, FVector NewTangentPoint, int32 TargetIndex);

	// False for an emitter never given the value.
	bool GetBeamSourcePoint(int32 EmitterIndex, int32 SourceIndex, FVector& OutSourcePoint) const;
	bool GetBeamTargetPoint(int32 EmitterIndex, int32 TargetIndex, FVector& OutTargetPoint) const;
	bool GetBeamSourceTangent(int32 EmitterIndex, int32 SourceIndex, FVector& OutTangentPoint) const;
	bool GetBeamTargetTangent(int32 EmitterIndex, int32 TargetIndex, FVector& OutTangentPoint) const;

private:
	enum class EBeamValue : uint8 { SourcePoint, TargetPoint, SourceTangent, TargetTangent };
	static int64 BeamKey(int32 EmitterIndex, EBeamValue Value) { return (int64(EmitterIndex) << 8) | int64(Value); }
	TMap<int64, FVector> BeamValues;
};
