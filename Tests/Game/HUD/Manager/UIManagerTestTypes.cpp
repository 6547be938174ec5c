/*
 * Creates the speaker's camera and dialogue component in the constructor, then links them in
 * PostInitializeComponents.
 */
#include "UIManagerTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Dialogue/DialogueInteractiveComponent.h"

AUIManagerTestSpeaker::AUIManagerTestSpeaker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("InteractiveCamera"));
	Camera->SetupAttachment(GetRootComponent());
	Dialogue = CreateDefaultSubobject<UDialogueInteractiveComponent>(TEXT("DialogueInteractiveComponent"));
}

void AUIManagerTestSpeaker::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// The UI manager tests stage a scene from this component, so it has its camera before play
	// starts.
	Dialogue->InitDialogueComponent(Camera, 1.f, nullptr, VTBlend_Linear, 0.f);
}
