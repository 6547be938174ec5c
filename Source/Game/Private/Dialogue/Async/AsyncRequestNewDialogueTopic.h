#pragma once

// UAsyncRequestNewDialogueTopic: a level script's request to give the actor a spawn point spawns a
// new entry dialogue, as soon as that actor exists.

#include "CoreMinimal.h"
#include "LevelFlow/AsyncActionRequest.h"
#include "Templates/SubclassOf.h"

#include "AsyncRequestNewDialogueTopic.generated.h"

class AInteractiveDialogueTopicData;

UCLASS()
class UAsyncRequestNewDialogueTopic : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestNewDialogueTopic* RequestNewDialogueTopic(UObject* WorldContextObject, AActor* Spawner, TSubclassOf<AInteractiveDialogueTopicData> NewTopic);

	void EndRequest() override;

	UPROPERTY()
	TSubclassOf<AInteractiveDialogueTopicData> NewTopic;
};
