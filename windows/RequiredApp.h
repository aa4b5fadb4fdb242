#pragma once

class App;

// The registered application object, which these windows cannot do without;
// throws NilObjectException when there is none.
App &requiredApp();
