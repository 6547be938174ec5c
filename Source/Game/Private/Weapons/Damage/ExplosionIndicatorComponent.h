#pragma once

// UExplosionIndicatorComponent: an explosive's link to the HUD's explosion warning. It asks the
// main HUD to create the warning once and to remove it again.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "ExplosionIndicatorComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnExplosionIndicatorActivated);

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UExplosionIndicatorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UExplosionIndicatorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Nothing while shown; only for actors implementing IExplodingIndicatorInterface. Counts as
	// shown even when there is no HUD to tell.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	void Show(AActor* ExplodingActor);

	// Lets a later Show create the warning again.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	void Hide(AActor* ExplodingActor);

	bool IsShowing() const { return bShowing; }

	UPROPERTY(BlueprintAssignable, Category = "Explosion")
	FOnExplosionIndicatorActivated OnExplosionIndicatorActivatedEvent;

private:
	bool bShowing = false;
};
