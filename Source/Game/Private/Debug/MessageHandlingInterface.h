#pragma once

// IMessageHandlingInterface: blueprint actors that answer a text typed at them with the console's
// Message command.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "MessageHandlingInterface.generated.h"

UINTERFACE(Blueprintable)
class UMessageHandlingInterface : public UInterface
{
	GENERATED_BODY()
};

class IMessageHandlingInterface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Debug")
	void HandleMessage(const FString& Message);
};
