#pragma once

// UBlueprintAsyncActionBase: the base of asynchronous actions started from gameplay code. A
// subclass's factory creates the action and registers it with the game instance, which keeps it
// alive; Activate starts the work, and SetReadyToDestroy lets the collector have it once done.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BlueprintAsyncActionBase.generated.h"

class UGameInstance;

UCLASS()
class UBlueprintAsyncActionBase : public UObject
{
	GENERATED_BODY()

public:
	UBlueprintAsyncActionBase();

	// Starts the action's work; the base does nothing.
	UFUNCTION(BlueprintCallable, Category = "Blueprint|Async")
	virtual void Activate();

	// Keeps the action alive through the game instance of the context object's world.
	virtual void RegisterWithGameInstance(const UObject* WorldContextObject);
	// Keeps the action alive through this game instance (moving it from any earlier one).
	virtual void RegisterWithGameInstance(UGameInstance* GameInstance);

	// The action is done: the game instance lets go of it, so it is collected.
	UFUNCTION(BlueprintCallable, Category = "Blueprint|Async")
	virtual void SetReadyToDestroy();

	UGameInstance* GetRegisteredGameInstance() const { return RegisteredWithGameInstance.Get(); }

protected:
	TWeakObjectPtr<UGameInstance> RegisteredWithGameInstance;
};
