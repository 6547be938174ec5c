#include "AI/Covers/Cover.h"

ACover::ACover(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
