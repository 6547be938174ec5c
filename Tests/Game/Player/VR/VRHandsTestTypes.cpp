/*
 * Builds the component tree of the test player: the VR origin and the following widget hang below
 * a plain root, so that moving the actor carries both.
 */
#include "VRHandsTestTypes.h"

#include "Components/SceneComponent.h"
#include "Player/VR/VRFollowingWidgetComponent.h"
#include "Player/VR/VRHandsManagerComponent.h"
#include "Player/VR/VRInteractionWidgetComponent.h"
#include "Player/VR/VRLoadingScreenInfo.h"

AVRHandsTestPlayer::AVRHandsTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	RootComponent = Root;
	// Kept apart from the root so that a test can offset it; the tests pass this component to
	// SpawnHands as the hands' parent.
	VROrigin = CreateDefaultSubobject<USceneComponent>(TEXT("VROriginComponent"));
	VROrigin->SetupAttachment(Root);
	Hands = CreateDefaultSubobject<UVRHandsManagerComponent>(TEXT("VRHandsManagerComponent"));
	Following = CreateDefaultSubobject<UVRFollowingWidgetComponent>(TEXT("VRFollowingWidget"));
	Following->SetupAttachment(Root);
	Interaction = CreateDefaultSubobject<UVRInteractionWidgetComponent>(TEXT("VRInteractionWidget"));
	LoadingScreen = CreateDefaultSubobject<UVRLoadingScreenInfo>(TEXT("VRLoadingScreenInfo"));
}
