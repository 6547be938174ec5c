#include "Enemies/SkarnAerialController.h"

#include "AI/Perception/SkarnAerialTargetsComponent.h"

ASkarnAerialController::ASkarnAerialController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<USkarnAerialTargetsComponent>(TEXT("AITargetsComponent")))
{
}
