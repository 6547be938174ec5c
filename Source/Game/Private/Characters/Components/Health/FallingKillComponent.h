#pragma once

// UFallingKillComponent: sits on a volume (a pit, a chasm) and makes the next landing of a
// character inside it a death, through that character's falling damage component. One character
// is tracked at a time: the first to arrive. Switching the component off spares the tracked one.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/HitResult.h"

#include "FallingKillComponent.generated.h"

class AActor;
class UFallingDamageComponent;
class UPrimitiveComponent;

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UFallingKillComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFallingKillComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Activate(bool bReset = false) override;
	void Deactivate() override;

	UFUNCTION(BlueprintCallable, Category = "Falling")
	void OnVolumeBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION(BlueprintCallable, Category = "Falling")
	void OnVolumeEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	UFallingDamageComponent* GetTrackedFallingDamage() const { return TrackedFallingDamage.Get(); }

protected:
	void BeginPlay() override;

private:
	// The tracked character's flag follows the component's own state.
	void ApplyActiveState();

	TWeakObjectPtr<UFallingDamageComponent> TrackedFallingDamage;
};
