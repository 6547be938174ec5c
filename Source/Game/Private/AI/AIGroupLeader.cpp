#include "AI/AIGroupLeader.h"

AAIGroupLeader::AAIGroupLeader(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
