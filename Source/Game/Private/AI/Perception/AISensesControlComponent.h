#pragma once

// UAISensesControlComponent: the AI controller's control over its senses. So far it holds what the
// player's skills do to an AI: blinding (its sight is out and the controller's targets lose eye
// contact) and the senses-blocked notification the AI's own logic listens to.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"

#include "AISensesControlComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAISensesBlinded);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnAISensesBlocked, bool /*bBlocked*/);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAISensesControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAISensesControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The AI stops seeing: the controller's targets lose eye contact with every seen one.
	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void Blind();

	// The blindness ends.
	UFUNCTION(BlueprintCallable, Category = "AI|Senses")
	virtual void Unblind();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Senses")
	bool IsBlinded() const { return bBlinded; }

	// Tells the listeners of OnSensesBlocked; the component itself keeps no state for it.
	void SetSensesBlocked(bool bBlocked);

	// Broadcast when Blind starts a blindness.
	UPROPERTY(BlueprintAssignable, Category = "AI|Senses")
	FOnAISensesBlinded OnBlindedDelegate;

	// True: the AI's senses are out of action; false: they are back.
	FOnAISensesBlocked OnSensesBlocked;

private:
	bool bBlinded = false;
};
