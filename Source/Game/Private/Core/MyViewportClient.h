#pragma once

// UMyViewportClient: the game's viewport client (configuration section "Engine").

#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"

#include "MyViewportClient.generated.h"

UCLASS(Config = Engine)
class UMyViewportClient : public UGameViewportClient
{
	GENERATED_BODY()

public:
	UMyViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
