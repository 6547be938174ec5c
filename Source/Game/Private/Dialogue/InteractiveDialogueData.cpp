#include "Dialogue/InteractiveDialogueData.h"

AInteractiveDialogueData::AInteractiveDialogueData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
