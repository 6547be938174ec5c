#pragma once

// What particle and Niagara components share: a template with a duration, activation, named
// user parameters, and the end of a run (finished event, then back to the pool or destroyed).

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Particles/WorldPSCPool.h"
#include "UObject/ObjectMacros.h"

#include "FXSystemComponent.generated.h"

class UFXSystemAsset;

UCLASS(Abstract)
class UFXSystemComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UFXSystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Activation ----

	// Starts a run (bReset restarts a running one). Nothing without a template.
	void Activate(bool bReset = false) override;
	// Stops spawning; the system completes on the next tick, once its last particles are gone.
	void Deactivate() override;
	// Restarts the run from the beginning.
	virtual void ActivateSystem(bool bFlagAsJustAttached = false);
	virtual void DeactivateSystem();
	// Ends the run now, with its finished event.
	void DeactivateImmediate();

	// The run has ended (or never started) and nothing is left to draw.
	bool HasCompleted() const;
	// Seconds into the current run (game time of the component's world).
	float GetElapsedTime() const { return ElapsedTime; }

	virtual UFXSystemAsset* GetFXSystemAsset() const { return nullptr; }

	// ---- User parameters ----

	virtual void SetFloatParameter(FName ParameterName, float Param);
	virtual void SetVectorParameter(FName ParameterName, FVector Param);
	virtual void SetColorParameter(FName ParameterName, FLinearColor Param);
	virtual void SetBoolParameter(FName ParameterName, bool Param);
	virtual void SetIntParameter(FName ParameterName, int32 Param);
	// False (Out untouched) when the parameter was never set.
	bool GetFloatParameter(FName ParameterName, float& OutFloat) const;
	bool GetVectorParameter(FName ParameterName, FVector& OutVector) const;
	bool GetColorParameter(FName ParameterName, FLinearColor& OutColor) const;
	bool GetBoolParameter(FName ParameterName, bool& OutBool) const;
	bool GetIntParameter(FName ParameterName, int32& OutInt) const;

	// ---- Pooling and lifetime ----

	void SetAutoDestroy(bool bInAutoDestroy) { bAutoDestroy = bInAutoDestroy; }
	EPSCPoolMethod GetPSCPoolMethod() const { return PoolingMethod; }
	// For ManualRelease components: back to the pool now if complete, else when it completes.
	void ReleaseToPool();
	// Forgets every parameter set (a pooled component handed out again starts clean).
	virtual void ClearParameters();
	// Set by the spawn functions: how this component is recycled.
	void SetPoolingMethodForSpawn(EPSCPoolMethod InMethod) { PoolingMethod = InMethod; }

	// Destroyed when its run completes (unless pooled).
	UPROPERTY(EditAnywhere, Category = "Effect")
	uint8 bAutoDestroy : 1;

	// A pooled system attached to another actor's component lets go when that actor goes, ending
	// its run (it is not that actor's to take down with it).
	UFUNCTION()
	void OnAttachParentOwnerDestroyed(AActor* DestroyedActor);

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

protected:
	// Raised once per completed run, before the component is pooled or destroyed.
	virtual void BroadcastSystemFinished() {}
	// Parameter names as the component stores them (Niagara drops its "User." prefix).
	virtual FName NormalizeParameterName(FName ParameterName) const { return ParameterName; }
	// The template changed: a running system restarts with it; parameters stay.
	void OnTemplateChanged();

	// Ends the run: finished event, then pool reclaim or auto-destroy.
	void Complete();

	EPSCPoolMethod PoolingMethod = EPSCPoolMethod::None;
	float ElapsedTime = 0.0f;
	bool bRunning = false;
	bool bDeactivating = false;

private:
	TMap<FName, float> FloatParameters;
	TMap<FName, FVector> VectorParameters;
	TMap<FName, FLinearColor> ColorParameters;
	TMap<FName, bool> BoolParameters;
	TMap<FName, int32> IntParameters;
};
