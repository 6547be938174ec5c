#include "EffectsTestTypes.h"

#include "Components/SceneComponent.h"

AEffectsTestActor::AEffectsTestActor()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
}
