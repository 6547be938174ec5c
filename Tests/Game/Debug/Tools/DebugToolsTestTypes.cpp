/*
 * Builds an actor with a plain scene root and the three debug components as default subobjects, so
 * tests can set them up through its fields even before its spawning is finished.
 */
#include "DebugToolsTestTypes.h"

#include "Components/SceneComponent.h"
#include "Debug/AIGroupEditorHelperComponent.h"
#include "Debug/AIWaypointDebugComponent.h"
#include "Debug/LiveDebugSystem.h"

ADebugToolsTestActor::ADebugToolsTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
	LiveDebug = CreateDefaultSubobject<ULiveDebugSystem>(TEXT("LiveDebug"));
	GroupHelper = CreateDefaultSubobject<UAIGroupEditorHelperComponent>(TEXT("GroupHelper"));
	WaypointDebug = CreateDefaultSubobject<UAIWaypointDebugComponent>(TEXT("WaypointDebug"));
}
