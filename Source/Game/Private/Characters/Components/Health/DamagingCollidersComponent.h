#pragma once

// UDamagingCollidersComponent: lets a character's attack shapes hurt what they touch. The owner's
// shape components are named in CollidersNames with the attack they belong to; switching an
// attack on makes its shapes generate overlaps, and each actor they touch is reported once per
// activation through OnOverlapFinished. The listener (the enemy's attack logic) deals the damage.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/HitResult.h"

#include "DamagingCollidersComponent.generated.h"

class AActor;
class UPrimitiveComponent;
class UShapeComponent;

UENUM(BlueprintType)
enum class ECollidersActions : uint8
{
	None = 0,
	Whirlwind = 1,
	Charge = 2,
	Punch = 3,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FOnCollidersOverlapFinished, AActor*, OverlappedActor, UPrimitiveComponent*, OverlappedComponent, UPrimitiveComponent*, OverlappingComponent, ECollidersActions, ColliderAction);

UCLASS(Blueprintable, ClassGroup = "Characters", meta = (BlueprintSpawnableComponent))
class UDamagingCollidersComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDamagingCollidersComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Switching an action off forgets who was reported, so the next activation reports them again.
	UFUNCTION(BlueprintCallable, Category = "Colliders")
	void ToggleGenerateOverlapEvents(bool bEnable, ECollidersActions ColliderAction);

	// Every shape off at once; the reported actors stay reported until an action is switched off.
	UFUNCTION(BlueprintCallable, Category = "Colliders")
	void DisableGenerateOverlapEvents();

	UFUNCTION(BlueprintCallable, Category = "Colliders")
	void OnColliderBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UPROPERTY(BlueprintAssignable, Category = "Colliders")
	FOnCollidersOverlapFinished OnOverlapFinished;

	// Shape component name (any case) -> the attack it belongs to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colliders")
	TMap<FString, ECollidersActions> CollidersNames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colliders")
	bool bStartWithOverlapEnabled = false;

	// Shows the shapes of an active attack and posts every report on screen.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Colliders")
	bool bDebugEnabled = false;

	const TMap<TObjectPtr<UShapeComponent>, ECollidersActions>& GetColliders() const { return Colliders; }

protected:
	void BeginPlay() override;

private:
	UPROPERTY(Transient)
	TMap<TObjectPtr<UShapeComponent>, ECollidersActions> Colliders;

	UPROPERTY(Transient)
	TArray<TObjectPtr<AActor>> OverlappedActors;
};
