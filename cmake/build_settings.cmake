# The addresses the program is built with, as cache variables, and their checks.
# The defaults lie under the reserved .example domain, so no build contacts or
# shows a real third party. Also runs on its own (cmake -D... -P this file), which
# is how the tests try the checks.

# A cache variable whose value must match the pattern; configuring stops otherwise.
function(tarvell_address name default pattern doc)
  set(${name} "${default}" CACHE STRING "${doc}")
  if(NOT ${name} MATCHES "${pattern}")
    message(FATAL_ERROR "${name} must be ${doc}: ${${name}}")
  endif()
endfunction()

tarvell_address(TARVELL_WEB_SITE "https://www.tarvell.example"
  "^https://[A-Za-z0-9.-]+(:[0-9]+)?/?$"
  "the maker's home page (https, scheme and host only)")

# The feed's path is added by the program. Plain http is for a loopback host
# only, so that a build can be tried against a local server.
tarvell_address(TARVELL_UPDATE_HOST "https://www.tarvell.example"
  "^(https://[A-Za-z0-9.-]+|http://(127\\.0\\.0\\.1|\\[::1\\]|localhost))(:[0-9]+)?/?$"
  "the update feed's host (https://host[:port]; http only for 127.0.0.1, [::1] or localhost)")

tarvell_address(TARVELL_DOWNLOAD_URL "https://www.tarvell.example/download/"
  "^https://[A-Za-z0-9.-]+(:[0-9]+)?(/[-A-Za-z0-9._~%!$&'()*+,;=:@/?#]*)?$"
  "the download page of the upgrade offer (an https address)")

# The program adds "mailto:".
tarvell_address(TARVELL_AUTHOR_EMAIL "author@tarvell.example"
  "^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"
  "the author's e-mail address (bare name@host, without mailto:)")
