#include "Dialogue/DialogueScene.h"

ADialogueScene::ADialogueScene(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ADialogueScene::SelectCamera(const FDialogueCameraRequest& Request)
{
	CameraRequests.Add(Request);
}
