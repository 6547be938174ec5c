/*
 * Constructor defaults give the test world the game's controller and pawn, and the menu its key
 * log.
 */
#include "ViewportClientTestTypes.h"

#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AViewportClientTestMode::AViewportClientTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}

UViewportClientTestMenu::UViewportClientTestMenu(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// User widgets refuse focus by default, and unfocused the menu would get no keys.
	SetIsFocusable(true);
}

FReply UViewportClientTestMenu::NativeOnKeyDown(const FGeometry& /*InGeometry*/, const FKeyEvent& InKeyEvent)
{
	// Logged before answering, so keys left unhandled are recorded too.
	KeysSeen.Add(InKeyEvent.GetKey().ToString());
	return bTakesKeys ? FReply::Handled() : FReply::Unhandled();
}
