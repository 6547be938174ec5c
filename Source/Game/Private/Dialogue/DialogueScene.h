#pragma once

// ADialogueScene: a staged dialogue's set: its cameras, its place for each speaker and the actor
// that stands for the player. So far it keeps the player actor it is given and the last shot asked
// for; staging itself comes with the scene's own work.

#include "CoreMinimal.h"
#include "Dialogue/DialogueCameraRequest.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueScene.generated.h"

UCLASS(Blueprintable)
class ADialogueScene : public AActor
{
	GENERATED_BODY()

public:
	ADialogueScene(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The actor that speaks and looks for the player in the scene; null when there is none.
	AActor* GetScenePlayerActor() const { return ScenePlayerActor.Get(); }
	void SetScenePlayerActor(AActor* Actor) { ScenePlayerActor = Actor; }

	// Switches to the shot the request names.
	virtual void SelectCamera(const FDialogueCameraRequest& Request);

	const TArray<FDialogueCameraRequest>& GetCameraRequests() const { return CameraRequests; }

private:
	TWeakObjectPtr<AActor> ScenePlayerActor;
	// Every shot asked for while the scene stands, in order.
	TArray<FDialogueCameraRequest> CameraRequests;
};
